// SPDX-License-Identifier: MIT
#include "iniscan.h"

#include "regularfile.h"
#include "textcoding.h"

#include <algorithm>
#include <memory>

namespace {

constexpr std::size_t ChunkSize = 64 * 1024;

// Splits units into lines. A CRLF yields an extra empty line, which says
// nothing, so CR and LF can each simply end a line.
void FeedUnits(std::u16string_view units, IniLineScanner& scanner,
               const std::function<void(const IniLine&)>& onLine)
{
    const auto isLineEnd = [](char16_t unit) { return unit == u'\r' || unit == u'\n'; };
    for (;;) {
        const auto end = std::find_if(units.begin(), units.end(), isLineEnd);
        const auto length = static_cast<std::size_t>(end - units.begin());
        scanner.Feed(units.substr(0, length));
        if (end == units.end())
            return;
        onLine(scanner.Finish());
        units.remove_prefix(length + 1);
    }
}

}  // namespace

bool ScanIniFile(const NativePath& path, const std::function<void(const IniLine&)>& onLine)
{
    RegularFileReader file(path);
    if (file.state() != RegularFileReader::State::Open)
        return file.state() == RegularFileReader::State::Missing;

    TextDecoder decoder;
    IniLineScanner scanner;
    const auto chunk = std::make_unique<char[]>(ChunkSize);
    std::u16string units;
    for (;;) {
        const std::int64_t count = file.Read(chunk.get(), ChunkSize);
        if (count < 0)
            return false;
        if (count == 0)
            break;
        decoder.Decode(std::string_view(chunk.get(), static_cast<std::size_t>(count)), units);
        FeedUnits(units, scanner, onLine);
        units.clear();
    }
    decoder.Finish(units);
    FeedUnits(units, scanner, onLine);
    onLine(scanner.Finish());
    return true;
}

void ScanIniBytes(std::string_view bytes, const std::function<void(const IniLine&)>& onLine)
{
    TextDecoder decoder;
    IniLineScanner scanner;
    std::u16string units;
    // In pieces, so that the units in memory stay bounded as in ScanIniFile.
    while (!bytes.empty()) {
        const std::size_t size = std::min(bytes.size(), ChunkSize);
        decoder.Decode(bytes.substr(0, size), units);
        FeedUnits(units, scanner, onLine);
        units.clear();
        bytes.remove_prefix(size);
    }
    decoder.Finish(units);
    FeedUnits(units, scanner, onLine);
    onLine(scanner.Finish());
}
