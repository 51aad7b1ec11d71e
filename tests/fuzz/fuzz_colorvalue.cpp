// SPDX-License-Identifier: MIT
// Fuzzes the value parser: whatever the text, both parsers (8-bit and UTF-16)
// must agree with the plain restatement of the rules in oracle.h, and every
// colour must read back from the text the writer makes of it.
#include "colorvalue.h"
#include "oracle.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

std::string Show(std::optional<TColor> color)
{
    return color ? std::to_string(*color) : std::string("invalid");
}

void Expect(bool ok, const char* what, std::optional<TColor> got, std::optional<TColor> wanted)
{
    if (ok)
        return;
    std::fprintf(stderr, "%s: got %s, the rules give %s\n", what, Show(got).c_str(),
                 Show(wanted).c_str());
    std::abort();
}

void CheckWrittenForm(TColor color)
{
    const std::string text = FormatColorValue(color);
    if (text != oracle::FormatValue(color)) {
        std::fprintf(stderr, "colour %d is written as '%s', not '%s'\n", color, text.c_str(),
                     oracle::FormatValue(color).c_str());
        std::abort();
    }
    const std::optional<TColor> back = ParseColorValue(text);
    Expect(back == color, "a written value read back", back, color);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The bytes as an 8-bit text: bytes above 0x7F are units outside ASCII.
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::u16string asUnits;
    for (unsigned char c : bytes)
        asUnits.push_back(c);
    const std::optional<TColor> wanted8 = oracle::ParseValue(asUnits);
    const std::optional<TColor> got8 = ParseColorValue(bytes);
    Expect(got8 == wanted8, "8-bit text", got8, wanted8);

    // The same bytes taken two at a time as UTF-16 units, high byte first.
    std::u16string units;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        units.push_back(static_cast<char16_t>(data[i] << 8 | data[i + 1]));
    const std::optional<TColor> wanted16 = oracle::ParseValue(units);
    const std::optional<TColor> got16 = ParseColorValue(std::u16string_view(units));
    Expect(got16 == wanted16, "UTF-16 text", got16, wanted16);

    for (std::optional<TColor> color : {got8, got16})
        if (color)
            CheckWrittenForm(*color);
    if (size >= 4) {
        std::int32_t raw;
        std::memcpy(&raw, data, sizeof raw);
        CheckWrittenForm(raw);
    }
    return 0;
}
