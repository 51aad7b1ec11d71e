// SPDX-License-Identifier: MIT
#include "textcoding.h"

#include <algorithm>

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

TextEncoding EncodingOf(std::string_view bytes)
{
    for (TextEncoding marked :
         {TextEncoding::Utf16LE, TextEncoding::Utf16BE, TextEncoding::Utf8WithMark})
        if (bytes.starts_with(MarkOf(marked)))
            return marked;
    return TextEncoding::Bytes;
}

void DecodeUtf16(std::string_view bytes, DecodedText& text)
{
    const bool littleEndian = text.encoding == TextEncoding::Utf16LE;
    text.units.resize(bytes.size() / 2);
    for (std::size_t i = 0; i < text.units.size(); ++i) {
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        text.units[i] =
            static_cast<char16_t>(littleEndian ? first | second << 8 : first << 8 | second);
    }
    if (bytes.size() % 2 != 0)
        text.leftoverByte = bytes.back();
}

}  // namespace

DecodedText DecodeText(std::string_view bytes)
{
    DecodedText text;
    text.encoding = EncodingOf(bytes);
    bytes.remove_prefix(MarkOf(text.encoding).size());
    if (IsUtf16(text.encoding)) {
        DecodeUtf16(bytes, text);
        return text;
    }
    text.units.resize(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i)
        text.units[i] = static_cast<unsigned char>(bytes[i]);
    return text;
}

void AppendEncoded(std::string& bytes, std::u16string_view units, TextEncoding encoding)
{
    const std::size_t at = bytes.size();
    if (!IsUtf16(encoding)) {
        bytes.resize(at + units.size());
        char* out = bytes.data() + at;
        for (char16_t unit : units)
            *out++ = static_cast<char>(unit);
        return;
    }
    bytes.resize(at + 2 * units.size());
    char* out = bytes.data() + at;
    const bool littleEndian = encoding == TextEncoding::Utf16LE;
    for (char16_t unit : units) {
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        *out++ = littleEndian ? low : high;
        *out++ = littleEndian ? high : low;
    }
}

std::string EncodeText(std::u16string_view units, TextEncoding encoding)
{
    std::string bytes(MarkOf(encoding));
    bytes.reserve(bytes.size() + units.size() * (IsUtf16(encoding) ? 2 : 1));
    AppendEncoded(bytes, units, encoding);
    return bytes;
}
