// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

// How the bytes of an INI file become UTF-16 units, as the Windows profile
// functions see them: a UTF-16 byte-order mark selects that byte order, a
// UTF-8 mark is skipped, and without a mark every byte is one unit. Keys and
// values that matter are ASCII, so no code page is needed, and bytes above
// 0x7F stay recognisable as "not ASCII" and encode back to the same byte.
enum class TextEncoding { Bytes, Utf8WithMark, Utf16LE, Utf16BE };

// The whole content of a file as units, and what it takes to write it back.
struct DecodedText {
    std::u16string units;
    TextEncoding encoding = TextEncoding::Bytes;
    std::optional<char> leftoverByte;  // the last byte of a UTF-16 text of odd length
};

DecodedText DecodeText(std::string_view bytes);

// The bytes of 'units' in 'encoding', its byte-order mark first.
// With Bytes or Utf8WithMark every unit must be below 0x100.
std::string EncodeText(std::u16string_view units, TextEncoding encoding);

// The same without the mark, added at the end of 'bytes'.
void AppendEncoded(std::string& bytes, std::u16string_view units, TextEncoding encoding);
