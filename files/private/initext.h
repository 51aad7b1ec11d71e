// SPDX-License-Identifier: MIT
#pragma once

#include "iniline.h"
#include "textcoding.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An INI file held in memory for changing some of its values. Everything a
// change does not touch keeps its bytes: encoding and byte-order mark, line
// ends, comments, blank lines, spacing, letter case, order, and sections and
// keys of other programs. Lines are understood exactly as ReadIniLine
// understands them, so a change lands on the entry a reader would read.
class IniText {
public:
    // An empty text: written as bytes without a mark, with CRLF line ends.
    IniText() = default;
    static IniText FromBytes(std::string_view bytes);
    std::string ToBytes() const;

    // Gives each key in the first section named 'section' its value (all
    // ASCII), in one pass over the lines; the keys must differ. The first
    // entry of a key keeps its line up to and including "=" and gets the new
    // value after it. A missing key is added after the last entry of the
    // section, or right after its header; a missing section is added at the
    // end. Added lines end with the text's own line end, in the entries' order.
    struct Entry {
        std::string key;
        std::string value;
    };
    void SetValues(std::string_view section, const std::vector<Entry>& entries);

    // Gives a last line without a line end the text's own.
    void EndLastLine();

    // The bytes one ASCII character takes in the text's encoding.
    std::size_t BytesPerUnit() const;

private:
    enum class LineEnd : std::uint8_t { None, CR, LF, CRLF };

    // A line is a stretch of 'units_', so that reading a text allocates once
    // for all its lines; a changed value is kept beside it until written.
    struct Line {
        std::uint32_t start;   // in units_
        std::uint32_t length;  // without its line end
        LineEnd end;
        IniLine::Kind kind;
        std::uint32_t nameStart;   // of the section or the entry's key, from 'start'
        std::uint32_t nameLength;  //
        std::int32_t newValue;     // in newValues_, or -1 where the value stays
    };

    static std::u16string_view Units(LineEnd end);
    std::u16string_view Text(const Line& line) const;
    std::u16string_view Name(const Line& line) const;
    Line MakeLine(std::size_t start, std::size_t length, LineEnd end) const;
    void AddLine(std::u16string_view text, LineEnd end);
    void SetValueAt(Line& line, std::string_view value);
    std::optional<std::size_t> FindSection(std::string_view section) const;

    std::u16string units_;  // the text as read, then the text of added lines
    std::vector<Line> lines_;
    std::vector<std::string> newValues_;
    TextEncoding encoding_ = TextEncoding::Bytes;
    std::optional<char> leftoverByte_;
    LineEnd lineEnd_ = LineEnd::CRLF;
};
