// SPDX-License-Identifier: MIT
#pragma once

#include "inifileexception.h"
#include "patternstate.h"

#include "nativepath.h"

#include <string_view>

// A pattern file is INI text: section "Pattern" holds keys "Cell-1" ..
// "Cell-63", section "Stencil" holds "Thread-1" .. "Thread-16", and each value
// is a colour in signed decimal. The current colour is not part of it.

// The colour of an entry whose value cannot be read: a dark red.
inline constexpr TColor MissingValueColor = 100;

// Sets cells 1..63 and then threads 1..16 of 'state' from the file at 'path',
// one entry after the other through the state's setters, so a listener hears
// of each change in that order. Never fails: an entry that is missing or
// cannot be read (no file, no section, no key, a bad value, a file that cannot
// be read, a failure of any kind while reading) takes MissingValueColor. The
// current colour stays as it is, and no marker is brought in line with its
// cells. Returns how many of the 79 entries hold a colour that could be read:
// 0 for a file that holds no design.
int ReadPatternFile(const NativePath& path, PatternState& state);

// Sets 'state' from the whole content of a pattern file, already read, as
// ReadPatternFile does from the file. Returns how many of the 79 entries hold
// a colour that could be read: 0 for bytes that hold no design.
int ReadPatternBytes(std::string_view bytes, PatternState& state);

// Stores the 79 colours of 'state' in the file at 'path' (or at the end of
// its symbolic links), creating it if there is none. An existing file keeps
// everything else it holds, byte for byte, and its owner, group, mode, links
// and attributes (see SaveFile). On any failure the file is left as it was
// and EIniFileException is thrown: also for an existing file that cannot be
// read (its other content would be lost), one above MaxFileSizeToChange, one
// that the design could take past it, and a symbolic link that may not be
// followed (see FinalLinkTarget).
void WritePatternFile(const NativePath& path, const PatternState& state);
