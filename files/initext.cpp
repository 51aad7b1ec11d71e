// SPDX-License-Identifier: MIT
#include "initext.h"

#include <iterator>
#include <unordered_map>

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

// The lines of a text: one more than its line ends.
std::size_t LineCount(std::u16string_view units)
{
    std::size_t count = 1;
    for (std::size_t at = 0; at < units.size(); ++at) {
        const std::size_t endLength = LineEndLength(units, at);
        count += endLength != 0;
        at += endLength > 1;
    }
    return count;
}

// The two sections and 79 entries of a pattern, which a change may add
// without moving every line of a large text to a new place.
constexpr std::size_t RoomForAddedLines = 128;

// Keys compare as IniNameIs compares them: ASCII letters without regard to case.
std::u16string AsciiLowerCase(std::u16string_view text)
{
    std::u16string lower(text);
    for (char16_t& unit : lower)
        if (unit >= u'A' && unit <= u'Z')
            unit = static_cast<char16_t>(unit - u'A' + u'a');
    return lower;
}

}  // namespace

IniText IniText::FromBytes(std::string_view bytes)
{
    IniText ini;
    const DecodedText text = DecodeText(bytes);
    ini.encoding_ = text.encoding;
    ini.leftoverByte_ = text.leftoverByte;

    const std::u16string_view all(text.units);
    ini.lines_.reserve(LineCount(all) + RoomForAddedLines);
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
        ini.AddLine(std::u16string(all.substr(lineStart, at - lineStart)), end);
        at += endLength;
        lineStart = at;
    }
    if (lineStart < all.size())
        ini.AddLine(std::u16string(all.substr(lineStart)), LineEnd::None);
    return ini;
}

std::string IniText::ToBytes() const
{
    std::u16string units;
    for (const Line& line : lines_) {
        units += line.text;
        units += Units(line.end);
    }
    std::string bytes = EncodeText(units, encoding_);
    if (leftoverByte_)
        bytes.push_back(*leftoverByte_);
    return bytes;
}

void IniText::SetValue(std::string_view section, std::string_view key, std::string_view value)
{
    SetValues(section, {Entry{std::string(key), std::string(value)}});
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

    // The first line of each key in the section, and the end of its entries.
    std::unordered_map<std::u16string, std::size_t> firstLineOfKey;
    std::size_t afterLastEntry = *header + 1;
    for (std::size_t i = *header + 1; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (line.kind == IniLine::Kind::Section)
            break;
        if (line.kind != IniLine::Kind::Entry)
            continue;
        afterLastEntry = i + 1;
        firstLineOfKey.try_emplace(AsciiLowerCase(ReadIniLine(line.text).name), i);
    }

    std::vector<Line> added;
    for (const Entry& entry : entries) {
        const auto found = firstLineOfKey.find(AsciiLowerCase(FromAscii(entry.key)));
        if (found == firstLineOfKey.end()) {
            added.push_back(Line{entryLine(entry), lineEnd_, IniLine::Kind::Entry});
            continue;
        }
        std::u16string& text = lines_[found->second].text;
        text.resize(text.find(u'=') + 1);
        text += FromAscii(entry.value);
    }
    if (added.empty())
        return;
    if (lines_[afterLastEntry - 1].end == LineEnd::None)
        lines_[afterLastEntry - 1].end = lineEnd_;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(afterLastEntry),
                  std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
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

void IniText::AddLine(std::u16string text, LineEnd end)
{
    const IniLine::Kind kind = ReadIniLine(text).kind;
    lines_.push_back(Line{std::move(text), end, kind});
}

void IniText::EndLastLine()
{
    if (!lines_.empty() && lines_.back().end == LineEnd::None)
        lines_.back().end = lineEnd_;
}

std::optional<std::size_t> IniText::FindSection(std::string_view section) const
{
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind == IniLine::Kind::Section
            && IniNameIs(ReadIniLine(lines_[i].text).name, section))
            return i;
    }
    return std::nullopt;
}
