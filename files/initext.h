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

    // Gives 'key' in the first section named 'section' the value 'value'
    // (all ASCII). The first entry of that key keeps its line up to and
    // including "=" and gets the new value after it. A missing key is added
    // after the last entry of the section, or right after its header; a
    // missing section is added at the end. Added lines end with the text's
    // own line end.
    void SetValue(std::string_view section, std::string_view key, std::string_view value);

    // Sets several keys of one section: the same text as SetValue for each
    // entry in turn, in one pass over the lines. The keys must differ.
    struct Entry {
        std::string key;
        std::string value;
    };
    void SetValues(std::string_view section, const std::vector<Entry>& entries);

    // Gives a last line without a line end the text's own.
    void EndLastLine();

private:
    enum class LineEnd : std::uint8_t { None, CR, LF, CRLF };

    // A line costs little more than its text, so that a file of many short
    // lines takes little memory; its name is found again when needed.
    struct Line {
        std::u16string text;  // without its line end
        LineEnd end;
        IniLine::Kind kind;
    };

    static std::u16string_view Units(LineEnd end);
    void AddLine(std::u16string text, LineEnd end);
    std::optional<std::size_t> FindSection(std::string_view section) const;

    std::vector<Line> lines_;
    TextEncoding encoding_ = TextEncoding::Bytes;
    std::optional<char> leftoverByte_;
    LineEnd lineEnd_ = LineEnd::CRLF;
};
