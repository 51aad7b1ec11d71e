// SPDX-License-Identifier: MIT
#include "iniline.h"

#include <algorithm>

namespace {

char16_t AsciiLower(char16_t unit)
{
    return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit - u'A' + u'a') : unit;
}

bool IsQuote(char16_t unit) { return unit == u'"' || unit == u'\''; }

std::u16string_view Trimmed(std::u16string_view text)
{
    const auto first = std::find_if_not(text.begin(), text.end(), IsIniBlank);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), IsIniBlank).base();
    // In an all-blank text first is the end and last the beginning, so the length below would wrap
    // around.
    if (first >= last)
        return {};
    return text.substr(static_cast<std::size_t>(first - text.begin()),
                       static_cast<std::size_t>(last - first));
}

std::u16string_view SectionName(std::u16string_view afterBracket)
{
    return Trimmed(afterBracket.substr(0, afterBracket.find(u']')));
}

std::u16string_view Value(std::u16string_view afterEquals)
{
    std::u16string_view value = Trimmed(afterEquals);
    // The size check comes first: front() needs a unit, and a lone quote would match itself.
    if (value.size() >= 2 && IsQuote(value.front()) && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    // Cut after the quotes are gone, so they do not count towards the limit.
    return value.substr(0, MaxIniValueLength);
}

}  // namespace

IniLine ReadIniLine(std::u16string_view line)
{
    const std::u16string_view text = Trimmed(line);
    if (text.empty() || text.front() == u';')
        return {};
    // Tested before the search for "=", so "[a=b]" is a section named a=b, not an entry.
    if (text.front() == u'[')
        return {IniLine::Kind::Section, SectionName(text.substr(1)), {}};
    const std::size_t equals = text.find(u'=');
    if (equals == text.npos)
        return {};
    return {IniLine::Kind::Entry, Trimmed(text.substr(0, equals)), Value(text.substr(equals + 1))};
}

bool IniNameIs(std::u16string_view name, std::string_view ascii)
{
    // Passing both ends compares the lengths too, so a mere prefix does not match.
    return std::equal(name.begin(), name.end(), ascii.begin(), ascii.end(),
                      [](char16_t unit, char c) {
                          // Through unsigned char, a byte above 0x7F is not sign-extended into a
                          // different unit.
                          return AsciiLower(unit) == AsciiLower(static_cast<unsigned char>(c));
                      });
}
