#include "initext.h"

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
    const std::u16string entry = FromAscii(key) + u'=' + FromAscii(value);
    const auto header = FindSection(section);
    if (!header) {
        if (!lines_.empty() && lines_.back().end.empty())
            lines_.back().end = lineEnd_;
        AddLine(u'[' + FromAscii(section) + u']', lineEnd_);
        AddLine(entry, lineEnd_);
        return;
    }

    std::size_t afterLastEntry = *header + 1;
    for (std::size_t i = *header + 1; i < lines_.size(); ++i) {
        Line& line = lines_[i];
        if (line.kind == IniLine::Kind::Section)
            break;
        if (line.kind != IniLine::Kind::Entry)
            continue;
        if (line.name.Is(key)) {
            line.text.resize(line.text.find(u'=') + 1);
            line.text += FromAscii(value);
            return;
        }
        afterLastEntry = i + 1;
    }
    InsertLine(afterLastEntry, entry);
}

IniText::Line IniText::MakeLine(std::u16string text, std::u16string end)
{
    IniLineScanner scanner;
    scanner.Feed(text);
    const IniLine& meaning = scanner.Finish();
    return Line{std::move(text), std::move(end), meaning.kind, meaning.name};
}

void IniText::AddLine(std::u16string text, std::u16string end)
{
    lines_.push_back(MakeLine(std::move(text), std::move(end)));
}

void IniText::InsertLine(std::size_t at, std::u16string text)
{
    if (at > 0 && lines_[at - 1].end.empty())
        lines_[at - 1].end = lineEnd_;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), MakeLine(std::move(text), lineEnd_));
}

std::optional<std::size_t> IniText::FindSection(std::string_view section) const
{
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind == IniLine::Kind::Section && lines_[i].name.Is(section))
            return i;
    }
    return std::nullopt;
}
