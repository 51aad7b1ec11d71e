#include "iniscan.h"

#include "regularfile.h"
#include "textcoding.h"

#include <memory>

namespace {

constexpr std::size_t ChunkSize = 64 * 1024;

// Splits units into lines. A CRLF yields an extra empty line, which says
// nothing, so CR and LF can each simply end a line.
void FeedUnits(std::u16string_view units, IniLineScanner& scanner,
               const std::function<void(const IniLine&)>& onLine)
{
    for (char16_t unit : units) {
        if (unit == u'\r' || unit == u'\n')
            onLine(scanner.Finish());
        else
            scanner.Feed(unit);
    }
}

} // namespace

bool ScanIniFile(const QString& path, const std::function<void(const IniLine&)>& onLine)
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
