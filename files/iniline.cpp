// SPDX-License-Identifier: MIT
#include "iniline.h"

#include <algorithm>

namespace {

char16_t AsciiLower(char16_t unit)
{
    return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit - u'A' + u'a') : unit;
}

bool IsQuote(char16_t unit) { return unit == u'"' || unit == u'\''; }

}  // namespace

void IniName::Add(char16_t unit)
{
    if (tooLong_)
        return;
    if (IsIniBlank(unit)) {
        if (!text_.empty() && pending_.size() <= MaxLength)
            pending_.push_back(unit);
        return;
    }
    if (text_.size() + pending_.size() + 1 > MaxLength) {
        tooLong_ = true;
        text_.clear();
    } else {
        text_ += pending_;
        text_.push_back(unit);
    }
    pending_.clear();
}

void IniName::Clear()
{
    text_.clear();
    pending_.clear();
    tooLong_ = false;
}

bool IniName::Is(std::string_view ascii) const
{
    if (tooLong_ || text_.size() != ascii.size())
        return false;
    return std::equal(text_.begin(), text_.end(), ascii.begin(), [](char16_t unit, char c) {
        return AsciiLower(unit) == AsciiLower(static_cast<unsigned char>(c));
    });
}

void IniLineScanner::Feed(char16_t unit)
{
    switch (phase_) {
    case Phase::LineStart:
        if (IsIniBlank(unit))
            return;
        if (unit == u';') {
            phase_ = Phase::Comment;
        } else if (unit == u'[') {
            phase_ = Phase::Header;
        } else {
            phase_ = Phase::Key;
            Feed(unit);
        }
        return;
    case Phase::Comment:
    case Phase::AfterHeader:
        return;
    case Phase::Header:
        if (unit == u']')
            phase_ = Phase::AfterHeader;
        else
            name_.Add(unit);
        return;
    case Phase::Key:
        if (unit == u'=')
            phase_ = Phase::Value;
        else
            name_.Add(unit);
        return;
    case Phase::Value:
        FeedValue(unit);
        return;
    }
}

// The same as feeding the units one by one, but a run that cannot change
// the line's meaning is passed over at once: the rest of a comment or of a
// section line after its "]", a key
// already too long up to its "=", and a value beyond what is kept of it.
void IniLineScanner::Feed(std::u16string_view units)
{
    while (!units.empty()) {
        if (phase_ == Phase::Comment || phase_ == Phase::AfterHeader)
            return;
        if (phase_ == Phase::Value) {
            FeedValue(units);
            return;
        }
        if (phase_ == Phase::Key && name_.TooLong()) {
            const std::size_t equals = units.find(u'=');
            if (equals == units.npos)
                return;
            units.remove_prefix(equals);
        }
        Feed(units.front());
        units.remove_prefix(1);
    }
}

void IniLineScanner::FeedValue(std::u16string_view units)
{
    if (valueLength_ == 0) {
        const auto first = std::find_if_not(units.begin(), units.end(), IsIniBlank);
        units.remove_prefix(static_cast<std::size_t>(first - units.begin()));
        if (units.empty())
            return;
    }
    if (valueHead_.size() < MaxValueLength + 1)
        valueHead_.append(units.substr(0, MaxValueLength + 1 - valueHead_.size()));
    const auto last = std::find_if_not(units.rbegin(), units.rend(), IsIniBlank);
    if (last != units.rend()) {
        const auto lastIndex = static_cast<std::uint64_t>(units.rend() - last) - 1;
        trimmedLength_ = valueLength_ + lastIndex + 1;
        lastNonBlank_ = *last;
    }
    valueLength_ += units.size();
}

void IniLineScanner::FeedValue(char16_t unit)
{
    if (valueLength_ == 0 && IsIniBlank(unit))
        return;
    // One unit past the cut, for an opening quote in front of it.
    if (valueHead_.size() < MaxValueLength + 1)
        valueHead_.push_back(unit);
    ++valueLength_;
    if (!IsIniBlank(unit)) {
        trimmedLength_ = valueLength_;
        lastNonBlank_ = unit;
    }
}

const IniLine& IniLineScanner::Finish()
{
    line_.value.clear();
    switch (phase_) {
    case Phase::LineStart:
    case Phase::Comment:
    case Phase::Key:  // no "=" on the line
        line_.kind = IniLine::Kind::Nothing;
        line_.name.Clear();
        break;
    case Phase::Header:
    case Phase::AfterHeader:
        line_.kind = IniLine::Kind::Section;
        line_.name = name_;
        break;
    case Phase::Value:
        line_.kind = IniLine::Kind::Entry;
        line_.name = name_;
        FinishValue();
        break;
    }
    Reset();
    return line_;
}

void IniLineScanner::FinishValue()
{
    std::uint64_t begin = 0;
    std::uint64_t end = trimmedLength_;
    if (trimmedLength_ >= 2 && IsQuote(valueHead_[0]) && lastNonBlank_ == valueHead_[0]) {
        begin = 1;
        end -= 1;
    }
    const auto length =
        static_cast<std::size_t>(std::min<std::uint64_t>(end - begin, MaxValueLength));
    line_.value.assign(valueHead_, static_cast<std::size_t>(begin), length);
}

void IniLineScanner::Reset()
{
    phase_ = Phase::LineStart;
    name_.Clear();
    valueHead_.clear();
    valueLength_ = 0;
    trimmedLength_ = 0;
    lastNonBlank_ = 0;
}
