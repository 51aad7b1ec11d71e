// SPDX-License-Identifier: MIT
#include "patternfile.h"

#include "colorvalue.h"
#include "iniscan.h"
#include "initext.h"
#include "regularfile.h"

#include <QSaveFile>

#include <unistd.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

// One section of a pattern file: its name and how its keys are made.
struct SectionLayout {
    const char* section;
    const char* keyWord;
    int count;
};

constexpr SectionLayout CellSection{"Pattern", "Cell", CellCount};
constexpr SectionLayout ThreadSection{"Stencil", "Thread", ThreadCount};

// "Cell-7", "Thread-16": the number in decimal without leading zeros.
std::string KeyName(const SectionLayout& layout, int number)
{
    return std::string(layout.keyWord) + '-' + std::to_string(number);
}

// The number a key stands for in this section, or 0 when it names no entry
// of it. Checked against KeyName so reader and writer agree on the spelling
// ("Cell-05" and "Cell-+5" are not "Cell-5").
int KeyNumber(const IniName& key, const SectionLayout& layout)
{
    const std::u16string_view text = key.Text();
    const std::size_t dash = text.rfind(u'-');
    if (dash == text.npos || text.size() - dash > 3)
        return 0;
    int number = 0;
    for (char16_t unit : text.substr(dash + 1)) {
        if (unit < u'0' || unit > u'9')
            return 0;
        number = number * 10 + (unit - u'0');
    }
    return number >= 1 && number <= layout.count && key.Is(KeyName(layout, number)) ? number : 0;
}

// The values of one section as found in a file; the first entry of a key wins.
struct SectionValues {
    const SectionLayout* layout;
    bool opened = false;
    std::vector<std::optional<TColor>> values =
        std::vector<std::optional<TColor>>(static_cast<std::size_t>(layout->count) + 1);

    TColor Value(int number) const { return values[number].value_or(MissingValueColor); }
};

// Collects the entries of the two sections, line by line, in one pass.
// Only the first section of each name counts.
class PatternCollector {
public:
    void Take(const IniLine& line)
    {
        if (line.kind == IniLine::Kind::Section)
            OpenSection(line.name);
        else if (line.kind == IniLine::Kind::Entry && current_)
            TakeEntry(*current_, line);
    }

    SectionValues cells{&CellSection};
    SectionValues threads{&ThreadSection};

private:
    void OpenSection(const IniName& name)
    {
        current_ = nullptr;
        for (SectionValues* section : {&cells, &threads}) {
            if (name.Is(section->layout->section)) {
                if (!section->opened)
                    current_ = section;
                section->opened = true;
            }
        }
    }

    static void TakeEntry(SectionValues& section, const IniLine& line)
    {
        const int number = KeyNumber(line.name, *section.layout);
        if (number != 0 && !section.values[number])
            section.values[number] = ParseColorValue(line.value).value_or(MissingValueColor);
    }

    SectionValues* current_ = nullptr;
};

// The file as it stands, to be changed; a missing file is an empty text.
IniText LoadForUpdate(const NativePath& path)
{
    RegularFileReader file(path);
    if (file.state() == RegularFileReader::State::Missing)
        return {};
    if (file.state() == RegularFileReader::State::Refused)
        throw EIniFileException(path);
    const std::optional<std::string> bytes = file.ReadAll();
    if (!bytes)
        throw EIniFileException(path);
    return IniText::FromBytes(*bytes);
}

// Replaces the file's content in one step: QSaveFile writes a temporary file
// beside it and renames it over the target (through a symbolic link, keeping
// the permissions), or removes it on failure. Where the folder takes no new
// file but the file itself is writable, it writes the file in place.
bool ReplaceContent(const NativePath& path, const std::string& bytes)
{
    QSaveFile file(path.DisplayText());
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A small write only fills QSaveFile's buffer; the real write comes with
    // the flush, and Qt 6.4's commit() ignores a flush that fails (a full
    // disk) and puts the cut-short file in place. So flush here, and sync
    // here too, as commit() ignores a failed sync as well. A QSaveFile
    // destroyed without commit() discards what it wrote.
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size || !file.flush() || ::fdatasync(file.handle()) != 0)
        return false;
    return file.commit();
}

} // namespace

void ReadPatternFile(const NativePath& path, PatternState& state)
{
    PatternCollector found;
    if (!ScanIniFile(path, [&found](const IniLine& line) { found.Take(line); }))
        found = PatternCollector{};  // a file that cannot be read to the end gives nothing

    for (int cell = 1; cell <= CellCount; ++cell)
        state.SetCellColor(cell, found.cells.Value(cell));
    for (int thread = 1; thread <= ThreadCount; ++thread)
        state.SetThreadColor(thread, found.threads.Value(thread));
}

void WritePatternFile(const NativePath& path, const PatternState& state)
{
    IniText text = LoadForUpdate(path);
    std::vector<IniText::Entry> cells;
    for (int cell = 1; cell <= CellCount; ++cell)
        cells.push_back({KeyName(CellSection, cell), FormatColorValue(state.CellColor(cell))});
    text.SetValues(CellSection.section, cells);
    std::vector<IniText::Entry> threads;
    for (int thread = 1; thread <= ThreadCount; ++thread)
        threads.push_back({KeyName(ThreadSection, thread), FormatColorValue(state.ThreadColor(thread))});
    text.SetValues(ThreadSection.section, threads);

    if (!ReplaceContent(path, text.ToBytes()))
        throw EIniFileException(path);
}
