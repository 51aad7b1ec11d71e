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

// Decodes a stream of bytes given in pieces of any size.
class TextDecoder {
public:
    // Appends the units of the next bytes to 'units'.
    void Decode(std::string_view bytes, std::u16string& units);
    // Call after the last bytes: a text shorter than a mark is decided here.
    void Finish(std::u16string& units);

    // Known once a mark could be told apart, at the latest after Finish.
    TextEncoding Encoding() const { return encoding_; }
    // The last byte of a UTF-16 text with an odd number of bytes.
    std::optional<char> LeftoverByte() const { return leftover_; }

private:
    bool DecideEncoding(bool atEnd);
    void ReleaseStart(std::u16string& units);
    void AppendUnits(std::string_view bytes, std::u16string& units);

    bool decided_ = false;
    std::string start_;  // the first bytes, held until the mark is known
    TextEncoding encoding_ = TextEncoding::Bytes;
    std::optional<char> leftover_;
};

// The bytes of 'units' in 'encoding', its byte-order mark first.
// With Bytes or Utf8WithMark every unit must be below 0x100.
std::string EncodeText(std::u16string_view units, TextEncoding encoding);
