// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string_view>

// What one line of an INI file says, judged the way the Windows profile
// functions judge it:
// - the line is trimmed of blanks (space, tab, vertical tab, form feed, and
//   Ctrl-Z, the end-of-file mark old DOS editors leave after the text); an
//   empty line, a line starting with ";" and a line without "=" say nothing;
// - "[" opens a section named by what stands up to the first "]" (or to the
//   end when there is none), trimmed; the rest of the line says nothing;
// - otherwise the text before the first "=" is the key, trimmed, and the
//   rest is the value: trimmed, stripped of one pair of matching outer quotes
//   (' or ") when at least 2 units long, and cut to MaxIniValueLength units.

inline bool IsIniBlank(char16_t unit)
{
    return unit == u' ' || unit == u'\t' || unit == u'\v' || unit == u'\f' || unit == u'\x1A';
}

// At most this many units of a value reach the caller, as with the 2048-unit
// buffer a Windows caller passes.
inline constexpr std::size_t MaxIniValueLength = 2047;

// Name and value are parts of the line read, valid as long as it is.
struct IniLine {
    enum class Kind { Nothing, Section, Entry };
    Kind kind = Kind::Nothing;
    std::u16string_view name;   // of the section or the entry's key
    std::u16string_view value;  // of an entry, as a caller of the profile functions gets it
};

// The meaning of one line, given without its line end.
IniLine ReadIniLine(std::u16string_view line);

// Whether a section name or key is 'ascii': ASCII letters compare without
// regard to case, other units exactly.
bool IniNameIs(std::u16string_view name, std::string_view ascii);
