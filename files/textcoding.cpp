// SPDX-License-Identifier: MIT
#include "textcoding.h"

namespace {

constexpr std::string_view Utf16LEMark = "\xFF\xFE";
constexpr std::string_view Utf16BEMark = "\xFE\xFF";
constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

std::string_view MarkOf(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf16LE:
        return Utf16LEMark;
    case TextEncoding::Utf16BE:
        return Utf16BEMark;
    case TextEncoding::Utf8WithMark:
        return Utf8Mark;
    case TextEncoding::Bytes:
        break;
    }
    return {};
}

bool IsUtf16(TextEncoding encoding)
{
    return encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE;
}

}  // namespace

void TextDecoder::Decode(std::string_view bytes, std::u16string& units)
{
    if (decided_) {
        AppendUnits(bytes, units);
        return;
    }
    start_.append(bytes);
    if (DecideEncoding(false))
        ReleaseStart(units);
}

void TextDecoder::Finish(std::u16string& units)
{
    if (!decided_ && DecideEncoding(true))
        ReleaseStart(units);
}

void TextDecoder::ReleaseStart(std::u16string& units)
{
    const std::string held = std::move(start_);
    start_ = {};
    AppendUnits(std::string_view(held).substr(MarkOf(encoding_).size()), units);
}

bool TextDecoder::DecideEncoding(bool atEnd)
{
    const std::string_view start(start_);
    for (TextEncoding marked :
         {TextEncoding::Utf16LE, TextEncoding::Utf16BE, TextEncoding::Utf8WithMark}) {
        const std::string_view mark = MarkOf(marked);
        if (start.starts_with(mark)) {
            encoding_ = marked;
            decided_ = true;
            return true;
        }
        if (!atEnd && mark.starts_with(start))
            return false;  // too few bytes yet to tell
    }
    encoding_ = TextEncoding::Bytes;
    decided_ = true;
    return true;
}

void TextDecoder::AppendUnits(std::string_view bytes, std::u16string& units)
{
    if (!IsUtf16(encoding_)) {
        const std::size_t start = units.size();
        units.resize(start + bytes.size());
        for (std::size_t i = 0; i < bytes.size(); ++i)
            units[start + i] = static_cast<unsigned char>(bytes[i]);
        return;
    }
    const bool littleEndian = encoding_ == TextEncoding::Utf16LE;
    for (char byte : bytes) {
        if (!leftover_) {
            leftover_ = byte;
            continue;
        }
        const auto first = static_cast<unsigned char>(*leftover_);
        const auto second = static_cast<unsigned char>(byte);
        units.push_back(
            static_cast<char16_t>(littleEndian ? first | second << 8 : first << 8 | second));
        leftover_.reset();
    }
}

std::string EncodeText(std::u16string_view units, TextEncoding encoding)
{
    std::string bytes(MarkOf(encoding));
    if (!IsUtf16(encoding)) {
        for (char16_t unit : units)
            bytes.push_back(static_cast<char>(unit));
        return bytes;
    }
    const bool littleEndian = encoding == TextEncoding::Utf16LE;
    for (char16_t unit : units) {
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        bytes.push_back(littleEndian ? low : high);
        bytes.push_back(littleEndian ? high : low);
    }
    return bytes;
}
