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

// Keys compare as IniName::Is compares them: ASCII letters without regard to case.
std::u16string AsciiLowerCase(std::u16string_view text)
{
    std::u16string lower(text);
    for (char16_t& unit : lower)
        if (unit >= u'A' && unit <= u'Z')
            unit = static_cast<char16_t>(unit - u'A' + u'a');
    return lower;
}

} // namespace

IniText IniText::FromBytes(std::string_view bytes)
{
    IniText ini;
    TextDecoder decoder;
    std::u16string units;
    decoder.Decode(bytes, units);
    decoder.Finish(units);
    ini.encoding_ = decoder.Encoding();
    ini.leftoverByte_ = decoder.LeftoverByte();

    const std::u16string_view all(units);
    std::size_t lineStart = 0;
    bool sawLineEnd = false;
    for (std::size_t at = 0; at < all.size();) {
        const std::size_t endLength = LineEndLength(all, at);
        if (endLength == 0) {
            ++at;
            continue;
        }
        if (!sawLineEnd) {
            ini.lineEnd_ = all.substr(at, endLength);  // new lines follow the file's first one
            sawLineEnd = true;
        }
        ini.AddLine(std::u16string(all.substr(lineStart, at - lineStart)),
                    std::u16string(all.substr(at, endLength)));
        at += endLength;
        lineStart = at;
    }
    if (lineStart < all.size())
        ini.AddLine(std::u16string(all.substr(lineStart)), {});
    return ini;
}

std::string IniText::ToBytes() const
{
    std::u16string units;
    for (const Line& line : lines_) {
        units += line.text;
        units += line.end;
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
        if (!line.name.TooLong())
            firstLineOfKey.try_emplace(AsciiLowerCase(line.name.Text()), i);
    }

    std::vector<Line> added;
    for (const Entry& entry : entries) {
        const auto found = firstLineOfKey.find(AsciiLowerCase(FromAscii(entry.key)));
        if (found == firstLineOfKey.end()) {
            added.push_back(MakeLine(entryLine(entry), lineEnd_));
            continue;
        }
        std::u16string& text = lines_[found->second].text;
        text.resize(text.find(u'=') + 1);
        text += FromAscii(entry.value);
    }
    if (added.empty())
        return;
    if (lines_[afterLastEntry - 1].end.empty())
        lines_[afterLastEntry - 1].end = lineEnd_;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(afterLastEntry),
                  std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
}

IniText::Line IniText::MakeLine(std::u16string text, std::u16string end)
{
    scanner_.Feed(text);
    const IniLine& meaning = scanner_.Finish();
    return Line{std::move(text), std::move(end), meaning.kind, meaning.name};
}

void IniText::AddLine(std::u16string text, std::u16string end)
{
    lines_.push_back(MakeLine(std::move(text), std::move(end)));
}

void IniText::EndLastLine()
{
    if (!lines_.empty() && lines_.back().end.empty())
        lines_.back().end = lineEnd_;
}

std::optional<std::size_t> IniText::FindSection(std::string_view section) const
{
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind == IniLine::Kind::Section && lines_[i].name.Is(section))
            return i;
    }
    return std::nullopt;
}
