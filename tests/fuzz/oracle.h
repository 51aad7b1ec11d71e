// SPDX-License-Identifier: MIT
#pragma once

// Plain, slow restatements of the pattern file rules for the fuzzers to
// compare the real code against. They are written from the rules, not from
// the reader's code: whole strings at once, no streaming, no shared helpers,
// so a slip in one is unlikely to be repeated in the other.

#include "tcolor.h"
#include "threadmap.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace oracle {

inline bool IsAsciiDigit(char16_t c, int base)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0' < base;
    if (base == 16)
        return (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    return false;
}

inline std::uint64_t DigitOf(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return c - u'A' + 10;
}

// The value rules: blanks, a sign, "$"/"x"/"X"/"0x"/"0X" and at most 8
// significant hex digits (a 32-bit pattern, a minus negates it modulo 2^32),
// or decimal digits within the signed 32-bit range; nothing after.
inline std::optional<TColor> ParseValue(std::u16string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && text[at] == u' ')
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == u'-' || text[at] == u'+')) {
        negative = text[at] == u'-';
        ++at;
    }
    std::u16string_view rest = text.substr(at);
    int base = 10;
    if (rest.starts_with(u"0x") || rest.starts_with(u"0X")) {
        base = 16;
        rest.remove_prefix(2);
    } else if (rest.starts_with(u"$") || rest.starts_with(u"x") || rest.starts_with(u"X")) {
        base = 16;
        rest.remove_prefix(1);
    }
    if (rest.empty())
        return std::nullopt;
    for (char16_t c : rest)
        if (!IsAsciiDigit(c, base))
            return std::nullopt;

    const std::size_t firstSignificant = rest.find_first_not_of(u'0');
    const std::u16string_view significant =
        firstSignificant == rest.npos ? std::u16string_view() : rest.substr(firstSignificant);
    if (significant.size() > (base == 16 ? 8u : 10u))
        return std::nullopt;
    std::uint64_t magnitude = 0;
    for (char16_t c : significant)
        magnitude = magnitude * static_cast<std::uint64_t>(base) + DigitOf(c);

    if (base == 16) {
        std::uint32_t bits = static_cast<std::uint32_t>(magnitude);
        if (negative)
            bits = static_cast<std::uint32_t>((std::uint64_t{1} << 32) - bits);
        return static_cast<TColor>(bits);
    }
    const std::int64_t value = negative ? -static_cast<std::int64_t>(magnitude)
                                        : static_cast<std::int64_t>(magnitude);
    if (value < -2147483648LL || value > 2147483647LL)
        return std::nullopt;
    return static_cast<TColor>(value);
}

// Signed decimal, "-" for negatives only, no leading zeros.
inline std::string FormatValue(TColor color)
{
    std::int64_t value = color;
    std::string digits;
    const bool negative = value < 0;
    if (negative)
        value = -value;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + value % 10));
        value /= 10;
    } while (value != 0);
    return negative ? "-" + digits : digits;
}

// The bytes of a file as UTF-16 units: a UTF-16 byte-order mark picks the
// byte order (an odd last byte is dropped), a UTF-8 mark is skipped, and
// otherwise each byte is one unit.
inline std::u16string Decode(std::string_view bytes)
{
    std::u16string units;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        const bool little = bytes[0] == '\xFF';
        for (std::size_t i = 2; i + 1 < bytes.size(); i += 2)
            units.push_back(static_cast<char16_t>(little ? byte(i) | byte(i + 1) << 8
                                                         : byte(i) << 8 | byte(i + 1)));
        return units;
    }
    const std::size_t skip = bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    for (std::size_t i = skip; i < bytes.size(); ++i)
        units.push_back(byte(i));
    return units;
}

inline std::u16string_view Trim(std::u16string_view text)
{
    const auto blank = [](char16_t c) {
        return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f' || c == 0x1A;
    };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

inline bool SameName(std::u16string_view name, std::string_view ascii)
{
    if (name.size() != ascii.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char16_t a = name[i];
        char16_t b = static_cast<unsigned char>(ascii[i]);
        if (a >= u'A' && a <= u'Z')
            a += u'a' - u'A';
        if (b >= u'A' && b <= u'Z')
            b += u'a' - u'A';
        if (a != b)
            return false;
    }
    return true;
}

// The number of the cell ("Cell-1" .. "Cell-63") or thread ("Thread-1" ..
// "Thread-16") a key names, letter case aside; 0 for any other key.
inline int NumberOfKey(std::u16string_view key, bool cells)
{
    static const auto names = [] {
        std::map<std::u16string, int> byName[2];
        for (int k = 1; k <= CellCount; ++k) {
            const std::string cell = "cell-" + std::to_string(k);
            byName[1][std::u16string(cell.begin(), cell.end())] = k;
        }
        for (int k = 1; k <= ThreadCount; ++k) {
            const std::string thread = "thread-" + std::to_string(k);
            byName[0][std::u16string(thread.begin(), thread.end())] = k;
        }
        return std::to_array(byName);
    }();
    std::u16string lower(key);
    for (char16_t& c : lower)
        if (c >= u'A' && c <= u'Z')
            c += u'a' - u'A';
    const auto& table = names[cells ? 1 : 0];
    const auto found = table.find(lower);
    return found == table.end() ? 0 : found->second;
}

struct Design {
    std::array<TColor, CellCount + 1> cells{};
    std::array<TColor, ThreadCount + 1> threads{};
};

// What a reader of the file must give: CR, LF and CRLF end lines; each line is
// trimmed of blanks, tabs, vertical tabs, form feeds and Ctrl-Z; ";" starts a comment;
// "[" a section named by what stands up to the first "]" (or to the end);
// other lines need "=" and are "key = value", the value trimmed, one pair of
// matching outer quotes (' or ") removed and cut to 2047 units. Only the first section of a name
// counts, and in it only the first entry of a key; an entry that is missing or does not parse gives
// 100.
inline Design Read(std::string_view bytes)
{
    constexpr TColor missing = 100;
    Design design;
    design.cells.fill(missing);
    design.threads.fill(missing);
    std::array<bool, CellCount + 1> cellSeen{};
    std::array<bool, ThreadCount + 1> threadSeen{};

    const std::u16string text = Decode(bytes);
    enum class Section { Other, Pattern, Stencil } section = Section::Other;
    bool patternSeen = false;
    bool stencilSeen = false;

    std::size_t lineStart = 0;
    while (lineStart <= text.size()) {
        std::size_t lineEnd = text.find_first_of(u"\r\n", lineStart);
        if (lineEnd == text.npos)
            lineEnd = text.size();
        const std::u16string_view line =
            Trim(std::u16string_view(text).substr(lineStart, lineEnd - lineStart));
        lineStart = lineEnd + 1;

        if (line.empty() || line[0] == u';')
            continue;
        if (line[0] == u'[') {
            std::u16string_view name = line.substr(1);
            const std::size_t close = name.find(u']');
            if (close != name.npos)
                name = name.substr(0, close);
            name = Trim(name);
            section = Section::Other;
            if (SameName(name, "Pattern")) {
                section = patternSeen ? Section::Other : Section::Pattern;
                patternSeen = true;
            } else if (SameName(name, "Stencil")) {
                section = stencilSeen ? Section::Other : Section::Stencil;
                stencilSeen = true;
            }
            continue;
        }
        const std::size_t equals = line.find(u'=');
        if (equals == line.npos || section == Section::Other)
            continue;
        const std::u16string_view key = Trim(line.substr(0, equals));
        std::u16string_view value = Trim(line.substr(equals + 1));
        if (value.size() >= 2 && (value[0] == u'"' || value[0] == u'\'')
            && value.back() == value[0])
            value = value.substr(1, value.size() - 2);
        value = value.substr(0, 2047);

        const bool cells = section == Section::Pattern;
        const int number = NumberOfKey(key, cells);
        if (number == 0)
            continue;
        bool& seen = cells ? cellSeen[number] : threadSeen[number];
        if (seen)
            continue;
        seen = true;
        (cells ? design.cells[number] : design.threads[number]) =
            ParseValue(value).value_or(missing);
    }
    return design;
}

}  // namespace oracle
