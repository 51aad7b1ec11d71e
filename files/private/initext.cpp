// SPDX-License-Identifier: MIT
#include "initext.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

std::u16string FromAscii(std::string_view ascii)
{
    return std::u16string(ascii.begin(), ascii.end());
}

// Length of the line end starting at 'at' (CRLF, CR or LF), 0 if none.
std::size_t LineEndLength(std::u16string_view units, std::size_t at)
{
    if (units[at] == u'\n')
        return 1;
    if (units[at] != u'\r')
        return 0;
    return at + 1 < units.size() && units[at + 1] == u'\n' ? 2 : 1;
}

// The two sections and 79 entries of a pattern, which a change may add
// without moving every line of a large text to a new place.
constexpr std::size_t RoomForAddedLines = 128;

// "Cell-12=-16777188": what a pattern's lines are about as long as, for
// room for them without counting them first.
constexpr std::size_t TypicalLineLength = 16;
constexpr std::size_t RoomForAddedUnits = 128 * 20;

// Keys compare as IniNameIs compares them: ASCII letters without regard to
// case. A name with a unit beyond ASCII matches no ASCII key: it is left empty.
void AsciiLowerCase(std::u16string_view name, std::string& lower)
{
    lower.clear();
    for (char16_t unit : name) {
        if (unit > 0x7F) {
            lower.clear();
            return;
        }
        const char c = static_cast<char>(unit);
        lower.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
}

// The entries' keys in lower case, sorted, each with its place among the entries.
std::vector<std::pair<std::string, std::size_t>>
SortedKeys(const std::vector<IniText::Entry>& entries)
{
    std::vector<std::pair<std::string, std::size_t>> keys;
    keys.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::string lower = entries[i].key;
        for (char& c : lower)
            c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        keys.emplace_back(std::move(lower), i);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

}  // namespace

IniText IniText::FromBytes(std::string_view bytes)
{
    IniText ini;
    DecodedText text = DecodeText(bytes);
    ini.encoding_ = text.encoding;
    ini.leftoverByte_ = text.leftoverByte;
    ini.units_ = std::move(text.units);
    ini.units_.reserve(ini.units_.size() + RoomForAddedUnits);

    const std::u16string_view all(ini.units_);
    ini.lines_.reserve(all.size() / TypicalLineLength + RoomForAddedLines);
    std::size_t lineStart = 0;
    bool sawLineEnd = false;
    for (std::size_t at = 0; at < all.size();) {
        const std::size_t endLength = LineEndLength(all, at);
        if (endLength == 0) {
            ++at;
            continue;
        }
        const LineEnd end = endLength == 2     ? LineEnd::CRLF
                            : all[at] == u'\r' ? LineEnd::CR
                                               : LineEnd::LF;
        if (!sawLineEnd) {
            ini.lineEnd_ = end;  // new lines follow the file's first one
            sawLineEnd = true;
        }
        ini.lines_.push_back(ini.MakeLine(lineStart, at - lineStart, end));
        at += endLength;
        lineStart = at;
    }
    if (lineStart < all.size())
        ini.lines_.push_back(ini.MakeLine(lineStart, all.size() - lineStart, LineEnd::None));
    return ini;
}

std::string IniText::ToBytes() const
{
    std::size_t length = 0;
    for (const Line& line : lines_)
        length += line.length + Units(line.end).size() + 16;  // room for a longer value
    std::string bytes = EncodeText({}, encoding_);            // the mark alone
    bytes.reserve(bytes.size() + length * BytesPerUnit() + 1);
    for (const Line& line : lines_) {
        const std::u16string_view text = Text(line);
        if (line.newValue < 0) {
            AppendEncoded(bytes, text, encoding_);
        } else {
            AppendEncoded(bytes, text.substr(0, text.find(u'=') + 1), encoding_);
            const std::string& value = newValues_[static_cast<std::size_t>(line.newValue)];
            if (BytesPerUnit() == 1)
                bytes += value;  // ASCII: a byte a unit
            else
                AppendEncoded(bytes, std::u16string(value.begin(), value.end()), encoding_);
        }
        AppendEncoded(bytes, Units(line.end), encoding_);
    }
    if (leftoverByte_)
        bytes.push_back(*leftoverByte_);
    return bytes;
}

void IniText::SetValues(std::string_view section, const std::vector<Entry>& entries)
{
    const auto entryLine = [](const Entry& entry) {
        return FromAscii(entry.key) + u'=' + FromAscii(entry.value);
    };
    const auto header = FindSection(section);
    if (!header) {
        EndLastLine();
        AddLine(u'[' + FromAscii(section) + u']', lineEnd_);
        for (const Entry& entry : entries)
            AddLine(entryLine(entry), lineEnd_);
        return;
    }

    // The first line of each entry's key in the section, and the end of its
    // entries. The keys mostly stand in the order of the entries: each line is
    // tried against the entry after the last one found before any search.
    std::vector<std::pair<std::string, std::size_t>> keys;  // sorted, made when needed
    std::vector<std::size_t> firstLine(entries.size(), 0);  // 0: none, as line 0 is no entry's
    std::size_t afterLastEntry = *header + 1;
    std::size_t next = 0;
    std::string name;
    for (std::size_t i = *header + 1; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (line.kind == IniLine::Kind::Section)
            break;
        if (line.kind != IniLine::Kind::Entry)
            continue;
        afterLastEntry = i + 1;
        const std::u16string_view key = Name(line);
        std::size_t entry = entries.size();
        if (next < entries.size() && IniNameIs(key, entries[next].key)) {
            entry = next;
        } else {
            if (keys.empty())
                keys = SortedKeys(entries);
            AsciiLowerCase(key, name);
            const auto found = std::lower_bound(
                keys.begin(), keys.end(), name,
                [](const auto& sorted, const std::string& lower) { return sorted.first < lower; });
            if (found != keys.end() && found->first == name)
                entry = found->second;
        }
        if (entry < entries.size() && firstLine[entry] == 0) {
            firstLine[entry] = i;
            next = entry + 1;
        }
    }

    // Lines for keys the section lacks go after its last entry, in order.
    std::vector<Line> added;
    for (std::size_t e = 0; e < entries.size(); ++e) {
        if (firstLine[e] != 0) {
            SetValueAt(lines_[firstLine[e]], entries[e].value);
            continue;
        }
        const std::u16string text = entryLine(entries[e]);
        const std::size_t start = units_.size();
        units_ += text;
        added.push_back(MakeLine(start, text.size(), lineEnd_));
    }
    if (added.empty())
        return;
    if (lines_[afterLastEntry - 1].end == LineEnd::None)
        lines_[afterLastEntry - 1].end = lineEnd_;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(afterLastEntry), added.begin(),
                  added.end());
}

void IniText::SetValueAt(Line& line, std::string_view value)
{
    if (line.newValue < 0) {
        if (newValues_.empty())
            newValues_.reserve(RoomForAddedLines);
        line.newValue = static_cast<std::int32_t>(newValues_.size());
        newValues_.emplace_back(value);
    } else {
        newValues_[static_cast<std::size_t>(line.newValue)] = value;
    }
}

IniText::Line IniText::MakeLine(std::size_t start, std::size_t length, LineEnd end) const
{
    const std::u16string_view text = std::u16string_view(units_).substr(start, length);
    const IniLine meaning = ReadIniLine(text);
    const std::size_t nameStart = meaning.name.empty() ? 0 : meaning.name.data() - text.data();
    return Line{static_cast<std::uint32_t>(start),
                static_cast<std::uint32_t>(length),
                end,
                meaning.kind,
                static_cast<std::uint32_t>(nameStart),
                static_cast<std::uint32_t>(meaning.name.size()),
                -1};
}

std::u16string_view IniText::Text(const Line& line) const
{
    return std::u16string_view(units_).substr(line.start, line.length);
}

std::u16string_view IniText::Name(const Line& line) const
{
    return Text(line).substr(line.nameStart, line.nameLength);
}

std::u16string_view IniText::Units(LineEnd end)
{
    switch (end) {
    case LineEnd::None:
        return {};
    case LineEnd::CR:
        return u"\r";
    case LineEnd::LF:
        return u"\n";
    case LineEnd::CRLF:
        return u"\r\n";
    }
    return {};
}

void IniText::AddLine(std::u16string_view text, LineEnd end)
{
    const std::size_t start = units_.size();
    units_ += text;
    lines_.push_back(MakeLine(start, text.size(), end));
}

std::size_t IniText::BytesPerUnit() const
{
    return encoding_ == TextEncoding::Utf16LE || encoding_ == TextEncoding::Utf16BE ? 2 : 1;
}

void IniText::EndLastLine()
{
    if (!lines_.empty() && lines_.back().end == LineEnd::None)
        lines_.back().end = lineEnd_;
}

std::optional<std::size_t> IniText::FindSection(std::string_view section) const
{
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind == IniLine::Kind::Section && IniNameIs(Name(lines_[i]), section))
            return i;
    }
    return std::nullopt;
}
