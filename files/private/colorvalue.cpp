// SPDX-License-Identifier: MIT
#include "colorvalue.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>

namespace {

// Digit value of c in the given base, or -1. Works for char and char16_t:
// anything outside ASCII is no digit.
template <typename Char>
int DigitValue(Char c, int base)
{
    const auto code = static_cast<std::uint32_t>(static_cast<std::make_unsigned_t<Char>>(c));
    int value = -1;
    if (code >= '0' && code <= '9')
        value = static_cast<int>(code - '0');
    else if (code >= 'a' && code <= 'f')
        value = static_cast<int>(code - 'a') + 10;
    else if (code >= 'A' && code <= 'F')
        value = static_cast<int>(code - 'A') + 10;
    return value < base ? value : -1;
}

template <typename Char>
std::size_t HexPrefixLength(std::basic_string_view<Char> text)
{
    if (!text.empty() && (text[0] == Char('$') || text[0] == Char('x') || text[0] == Char('X')))
        return 1;
    if (text.size() >= 2 && text[0] == Char('0') && (text[1] == Char('x') || text[1] == Char('X')))
        return 2;
    return 0;
}

// Hexadecimal digits as a 32-bit pattern; leading zeros do not count
// towards the limit of 8 digits.
template <typename Char>
std::optional<std::uint32_t> ParseHexDigits(std::basic_string_view<Char> digits)
{
    if (digits.empty())
        return std::nullopt;
    std::uint32_t pattern = 0;
    int significant = 0;
    for (Char c : digits) {
        const int digit = DigitValue(c, 16);
        if (digit < 0)
            return std::nullopt;
        if (pattern != 0 || digit != 0)
            ++significant;
        if (significant > 8)
            return std::nullopt;
        pattern = pattern << 4 | static_cast<std::uint32_t>(digit);
    }
    return pattern;
}

// Decimal digits as a magnitude, held at 2^31 + 1 once it is out of any
// signed 32-bit range, so that a long run of digits cannot overflow.
template <typename Char>
std::optional<std::uint64_t> ParseDecimalDigits(std::basic_string_view<Char> digits)
{
    constexpr std::uint64_t beyondRange = (std::uint64_t{1} << 31) + 1;
    if (digits.empty())
        return std::nullopt;
    std::uint64_t magnitude = 0;
    for (Char c : digits) {
        const int digit = DigitValue(c, 10);
        if (digit < 0)
            return std::nullopt;
        magnitude = std::min(magnitude * 10 + static_cast<std::uint64_t>(digit), beyondRange);
    }
    return magnitude;
}

template <typename Char>
std::optional<TColor> Parse(std::basic_string_view<Char> text)
{
    const std::size_t firstNonBlank = text.find_first_not_of(Char(' '));
    if (firstNonBlank == text.npos)
        return std::nullopt;
    text.remove_prefix(firstNonBlank);

    const bool negative = text[0] == Char('-');
    if (negative || text[0] == Char('+'))
        text.remove_prefix(1);

    if (const std::size_t prefix = HexPrefixLength(text)) {
        const auto pattern = ParseHexDigits(text.substr(prefix));
        if (!pattern)
            return std::nullopt;
        // A minus negates the pattern modulo 2^32: -$80000000 is the lowest value.
        const std::uint32_t bits = negative ? 0u - *pattern : *pattern;
        return static_cast<TColor>(bits);
    }

    const auto magnitude = ParseDecimalDigits(text);
    if (!magnitude)
        return std::nullopt;
    const std::int64_t value = negative ? -static_cast<std::int64_t>(*magnitude)
                                        : static_cast<std::int64_t>(*magnitude);
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<TColor>(value);
}

}  // namespace

std::optional<TColor> ParseColorValue(std::string_view text) { return Parse(text); }

std::optional<TColor> ParseColorValue(std::u16string_view text) { return Parse(text); }

std::string FormatColorValue(TColor color) { return std::to_string(color); }
