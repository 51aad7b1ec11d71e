// SPDX-License-Identifier: MIT
#include "patternfile.h"

#include "colorvalue.h"
#include "filesaving.h"
#include "iniline.h"
#include "initext.h"
#include "linktarget.h"
#include "smallfile.h"
#include "textcoding.h"

#include <algorithm>
#include <cerrno>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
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
std::vector<std::string> KeyNames(const SectionLayout& layout)
{
    std::vector<std::string> names;
    for (int number = 1; number <= layout.count; ++number)
        names.push_back(std::string(layout.keyWord) + '-' + std::to_string(number));
    return names;
}

// Made once, as every save writes all of them.
const std::string& KeyName(const SectionLayout& layout, int number)
{
    static const std::vector<std::string> cells = KeyNames(CellSection);
    static const std::vector<std::string> threads = KeyNames(ThreadSection);
    return (&layout == &CellSection ? cells : threads)[static_cast<std::size_t>(number - 1)];
}

// The number a key stands for in this section, or 0 when it names no entry
// of it. Checked against KeyName so reader and writer agree on the spelling
// ("Cell-05" and "Cell-+5" are not "Cell-5").
int KeyNumber(std::u16string_view key, const SectionLayout& layout)
{
    const std::size_t dash = key.rfind(u'-');
    if (dash == key.npos || key.size() - dash > 3)
        return 0;
    int number = 0;
    for (char16_t unit : key.substr(dash + 1)) {
        if (unit < u'0' || unit > u'9')
            return 0;
        number = number * 10 + (unit - u'0');
    }
    return number >= 1 && number <= layout.count && IniNameIs(key, KeyName(layout, number)) ? number
                                                                                            : 0;
}

// The values of one section as found in a file; the first entry of a key wins.
struct SectionValues {
    const SectionLayout* layout;
    bool opened = false;
    std::vector<std::optional<TColor>> values =
        std::vector<std::optional<TColor>>(static_cast<std::size_t>(layout->count) + 1);

    TColor Value(int number) const { return values[number].value_or(MissingValueColor); }
    int ReadableCount() const { return int(std::count(readable.begin(), readable.end(), true)); }

    // The entries that stand in the file without a readable value, ascending.
    void AddUnreadable(UnreadableValues& list) const
    {
        for (int number = 1; number <= layout->count; ++number)
            if (values[number] && !readable[number])
                list.push_back({KeyName(*layout, number), unreadableText[number]});
    }

    std::vector<bool> readable = std::vector<bool>(values.size());
    std::vector<std::u16string> unreadableText = std::vector<std::u16string>(values.size());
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
    void OpenSection(std::u16string_view name)
    {
        current_ = nullptr;
        for (SectionValues* section : {&cells, &threads}) {
            if (IniNameIs(name, section->layout->section)) {
                if (!section->opened)
                    current_ = section;
                section->opened = true;
            }
        }
    }

    static void TakeEntry(SectionValues& section, const IniLine& line)
    {
        const int number = KeyNumber(line.name, *section.layout);
        if (number == 0 || section.values[number])
            return;
        const std::optional<TColor> value = ParseColorValue(line.value);
        section.values[number] = value.value_or(MissingValueColor);
        section.readable[number] = value.has_value();
        if (!value)
            section.unreadableText[number] = std::u16string(line.value);
    }

    SectionValues* current_ = nullptr;
};

// The 79 entries of 'state': the cells' in [Pattern], the threads' in [Stencil].
struct DesignEntries {
    std::vector<IniText::Entry> cells;
    std::vector<IniText::Entry> threads;

    explicit DesignEntries(const PatternState& state)
    {
        cells.reserve(CellCount);
        for (int cell = 1; cell <= CellCount; ++cell)
            cells.push_back({KeyName(CellSection, cell), FormatColorValue(state.CellColor(cell))});
        threads.reserve(ThreadCount);
        for (int thread = 1; thread <= ThreadCount; ++thread)
            threads.push_back(
                {KeyName(ThreadSection, thread), FormatColorValue(state.ThreadColor(thread))});
    }

    // How many characters longer the values would be, each at its longest in
    // writing ("-2147483648").
    std::size_t GrowthToLongest() const
    {
        const std::size_t longest = FormatColorValue(std::numeric_limits<TColor>::min()).size();
        std::size_t growth = 0;
        for (const auto* entries : {&cells, &threads})
            for (const IniText::Entry& entry : *entries)
                growth += longest - entry.value.size();
        return growth;
    }
};

// The new content, refused when the file could pass the size limit: the file's
// text with the 79 values of 'state', everything else as it was; a last line
// without a line end gets one, as the Windows profile functions give it.
// Once a save has written the 79 entries, later saves change only their
// values; so the file with every value at its longest is the largest any of
// them can make, and keeping that within the limit keeps the file open to
// saving. That file differs from this one in the values alone.
std::optional<std::string> SavedContent(std::string_view oldContent, const PatternState& state)
{
    const DesignEntries design(state);
    IniText text = IniText::FromBytes(oldContent);
    text.SetValues(CellSection.section, design.cells);
    text.SetValues(ThreadSection.section, design.threads);
    text.EndLastLine();
    std::string bytes = text.ToBytes();
    const std::size_t largest = bytes.size() + design.GrowthToLongest() * text.BytesPerUnit();
    if (largest > LargestDesignFile)
        return std::nullopt;
    return bytes;
}

// The design found, the unreadable values, and whether any value could be read.
DesignRead DesignOf(const PatternCollector& found)
{
    DesignRead read;
    for (int cell = 1; cell <= CellCount; ++cell)
        read.design.SetCellColor(cell, found.cells.Value(cell));
    for (int thread = 1; thread <= ThreadCount; ++thread)
        read.design.SetThreadColor(thread, found.threads.Value(thread));
    found.cells.AddUnreadable(read.unreadable);
    found.threads.AddUnreadable(read.unreadable);
    read.hasThreadSection = found.threads.opened;
    for (int cell = 1; cell <= CellCount; ++cell)
        read.cellsRead[cell] = found.cells.readable[cell];
    for (int thread = 1; thread <= ThreadCount; ++thread)
        read.threadsRead[thread] = found.threads.readable[thread];
    if (found.cells.ReadableCount() + found.threads.ReadableCount() == 0)
        read.fault = DesignFault::NoColour;
    return read;
}

// Hands each line of the text to 'found'. CR, LF and CRLF all end a line: a
// CRLF gives an empty line between them, which says nothing.
void CollectLines(std::string_view bytes, PatternCollector& found)
{
    const DecodedText text = DecodeText(bytes);
    std::u16string_view rest(text.units);
    for (;;) {
        const std::size_t end = rest.find_first_of(u"\r\n");
        found.Take(ReadIniLine(rest.substr(0, end)));
        if (end == rest.npos)
            return;
        rest.remove_prefix(end + 1);
    }
}

// The whole content of a design file, already read.
DesignRead DesignOfBytes(std::string_view bytes)
{
    PatternCollector found;
    CollectLines(bytes, found);
    return DesignOf(found);
}

// A file that holds no design, for 'fault': every colour MissingValueColor.
DesignRead NoDesign(DesignFault fault, int error = 0)
{
    DesignRead read = DesignOf(PatternCollector{});
    read.fault = fault;
    read.error = error;
    return read;
}

DesignFault FaultOfSmallFile(int error)
{
    if (error == EFBIG)
        return DesignFault::TooLarge;
    return error == 0 ? DesignFault::NotRegularFile : DesignFault::Unreadable;
}

}  // namespace

DesignRead ReadDesign(const NativePath& path)
{
    try {
        const SmallFile file = ReadSmallRegularFile(path.CString(), LargestDesignFile);
        if (!file.bytes)
            return NoDesign(FaultOfSmallFile(file.error), file.error);
        return DesignOfBytes(*file.bytes);
    } catch (const std::exception&) {
        return NoDesign(DesignFault::Unreadable, ENOMEM);
    }
}

void WritePatternFile(const NativePath& path, const PatternState& state, SaveInto into)
{
    const auto change = [&](std::optional<std::string_view> old) -> std::optional<std::string> {
        if (old && into == SaveInto::DesignFile && !DesignOfBytes(*old).HoldsDesign())
            return std::nullopt;
        return SavedContent(old.value_or(std::string_view()), state);
    };
    bool saved = false;
    try {
        const std::optional<NativePath> target = FinalLinkTarget(path);
        saved = target && SaveFile(*target, change);
    } catch (const std::exception&) {
        saved = false;  // out of memory, say: the file is as it was
    }
    if (!saved)
        throw PatternFileError(path);
}
