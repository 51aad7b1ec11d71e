// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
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
//   (' or ") when at least 2 units long, and cut to MaxValueLength units.
// The scanner takes a line one unit at a time and keeps only a bounded part
// of it, so a line of any length costs the same memory.

inline bool IsIniBlank(char16_t unit)
{
    return unit == u' ' || unit == u'\t' || unit == u'\v' || unit == u'\f' || unit == u'\x1A';
}

// A section name or key. Names longer than MaxLength are only remembered as
// too long: nobody looks for them, so they never match.
class IniName {
public:
    static constexpr std::size_t MaxLength = 64;

    void Add(char16_t unit);
    void Clear();

    // ASCII letters compare without regard to case; other units exactly.
    bool Is(std::string_view ascii) const;
    std::u16string_view Text() const { return text_; }  // empty when too long
    bool TooLong() const { return tooLong_; }

private:
    std::u16string text_;     // from the first non-blank to the last one so far
    std::u16string pending_;  // blanks after text_: inner if a non-blank follows
    bool tooLong_ = false;
};

struct IniLine {
    enum class Kind { Nothing, Section, Entry };
    Kind kind = Kind::Nothing;
    IniName name;          // of the section or the entry's key
    std::u16string value;  // of an entry, as a caller of the profile functions gets it
};

class IniLineScanner {
public:
    // At most this many units of a value reach the caller, as with the
    // 2048-unit buffer a Windows caller passes.
    static constexpr std::size_t MaxValueLength = 2047;

    void Feed(char16_t unit);
    void Feed(std::u16string_view units);
    // The meaning of the units fed since the last Finish; valid until the next Finish.
    const IniLine& Finish();

private:
    enum class Phase { LineStart, Comment, Header, AfterHeader, Key, Value };

    void FeedValue(char16_t unit);
    void FeedValue(std::u16string_view units);
    void FinishValue();
    void Reset();

    Phase phase_ = Phase::LineStart;
    IniName name_;

    // A value is remembered as its head (enough for the cut and the quotes)
    // and where its last non-blank stands, which is all trimming needs.
    std::u16string valueHead_;
    std::uint64_t valueLength_ = 0;    // units since the value's first non-blank
    std::uint64_t trimmedLength_ = 0;  // up to and including its last non-blank
    char16_t lastNonBlank_ = 0;

    IniLine line_;
};
