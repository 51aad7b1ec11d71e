// SPDX-License-Identifier: MIT
#pragma once

#include "inifileexception.h"
#include "patternstate.h"

#include "nativepath.h"

#include <string>
#include <string_view>
#include <vector>

// A pattern file is INI text: section "Pattern" holds keys "Cell-1" ..
// "Cell-63", section "Stencil" holds "Thread-1" .. "Thread-16", and each value
// is a colour in signed decimal. The current colour is not part of it.

// The colour of an entry whose value cannot be read: a dark red.
inline constexpr TColor MissingValueColor = 100;

// An entry whose key stands in the file but whose value cannot be read as a
// colour (it takes MissingValueColor): the key as the writer spells it and the
// value text as it reached the parser, trimmed and cut as for any value.
struct UnreadableValue {
    std::string key;      // "Thread-5"
    std::u16string text;  // "#EEB024"; empty for "Thread-5="
    bool operator==(const UnreadableValue&) const = default;
};
using UnreadableValues = std::vector<UnreadableValue>;

// Sets cells 1..63 and then threads 1..16 of 'state' from the file at 'path',
// one entry after the other through the state's setters, so a listener hears
// of each change in that order. Never fails: an entry that is missing or
// cannot be read (no file, no section, no key, a bad value, a file that cannot
// be read, one larger than LargestDesignFile, a failure of any kind while
// reading) takes MissingValueColor. The file is read whole, by the reader the
// export and the previews use. The current colour stays as it is, and no
// marker is brought in line with its cells. Returns how many of the 79
// entries hold a colour that could be read: 0 for a file that holds no
// design. 'unreadable', where given, is set to the entries whose value could
// not be read, cells before threads, each ascending.
int ReadPatternFile(const NativePath& path, PatternState& state,
                    UnreadableValues* unreadable = nullptr);

// Sets 'state' from the whole content of a pattern file, already read, as
// ReadPatternFile does from the file. Returns how many of the 79 entries hold
// a colour that could be read: 0 for bytes that hold no design.
int ReadPatternBytes(std::string_view bytes, PatternState& state,
                     UnreadableValues* unreadable = nullptr);

// Stores the 79 colours of 'state' in the file at 'path' (or at the end of
// its symbolic links), creating it if there is none. An existing file keeps
// everything else it holds, byte for byte, and its owner, group, mode, links
// and attributes (see SaveFile). On any failure the file is left as it was
// and EIniFileException is thrown: also for an existing file that cannot be
// read (its other content would be lost), one above MaxFileSizeToChange, one
// that the design could take past it, and a symbolic link that may not be
// followed (see FinalLinkTarget).
void WritePatternFile(const NativePath& path, const PatternState& state);
