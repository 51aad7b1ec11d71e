// SPDX-License-Identifier: MIT
#pragma once

#include "nativepath.h"
#include "patternfileerror.h"
#include "patternstate.h"

#include <bitset>
#include <cstddef>
#include <string>
#include <vector>

// A pattern file is INI text: section "Pattern" holds keys "Cell-1" ..
// "Cell-63", section "Stencil" holds "Thread-1" .. "Thread-16", and each value
// is a colour in signed decimal. The current colour is not part of it.

// The largest file that can be a design file. A design takes 79 short lines,
// about 1.6 KB (3.2 KB in UTF-16); a larger file is no design file. The window
// opens one as a file it cannot read, the export and the previews refuse it
// unread, and a save neither writes into one nor makes a file larger than
// this, so that every file Kumi16 has saved can be saved into again. However
// large the file at a path is, reading or saving it holds a few megabytes at
// most.
inline constexpr std::size_t LargestDesignFile = 256 * 1024;

// The colour of an entry that is missing or whose value cannot be read: a dark red.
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

// Why a file holds no design.
enum class DesignFault {
    None,        // it holds one
    Unreadable,  // it could not be opened or read; DesignRead::error says why (EISDIR: a folder)
    NotRegularFile,  // a FIFO, a device or a socket, which is not read
    TooLarge,        // larger than LargestDesignFile
    NoColour,        // read, but not one of its 79 colours could be (another kind of file)
};

// A file read as a design: its colours, or why it holds none.
struct DesignRead {
    // Every entry that is missing or cannot be read, and every entry of a
    // file that holds no design, has MissingValueColor; the current colour is
    // a new state's.
    PatternState design;
    DesignFault fault = DesignFault::None;
    int error = 0;                // the system's error, with DesignFault::Unreadable
    UnreadableValues unreadable;  // cells before threads, each ascending
    // What the file itself gave, for a reader that tells a value the file left
    // out from one it wrote: whether a [Stencil] section stands in it, and
    // which cells and threads (by number, 1..) have a readable value.
    bool hasThreadSection = false;
    std::bitset<CellCount + 1> cellsRead;
    std::bitset<ThreadCount + 1> threadsRead;
    bool HoldsDesign() const { return fault == DesignFault::None; }
};

// The one reader of design files: the window opens every file through it (a
// file that holds no design opens with every colour MissingValueColor), and
// the export and the previews refuse a file that holds none. The path is
// opened once, without waiting (a FIFO without a writer is refused at once),
// and what was opened is checked, not what the path named a moment before; at
// most LargestDesignFile + 1 bytes are read, so a file that reports a wrong
// size (files in /proc report 0) or grows while it is read is refused without
// being read to its end. Never throws: out of memory, the file is one that
// could not be read (ENOMEM).
DesignRead ReadDesign(const NativePath& path);

// Which files a save may write into besides a new one.
enum class SaveInto {
    AnyFile,     // a design file, or any other small text, which keeps what it held besides
    DesignFile,  // only a file that reads as a design (ReadDesign)
};

// Stores the 79 colours of 'state' in the file at 'path' (or at the end of
// its symbolic links), creating it if there is none. An existing file keeps
// everything else it holds, byte for byte, and its owner, group, mode, links
// and attributes. On any failure the file is left as it was and
// PatternFileError is thrown: also for anything that is not a regular file
// (nothing else is opened), an existing file that cannot be read (its other
// content would be lost), one larger than LargestDesignFile, one that the
// design could take past it, one that 'into' does not allow, a symbolic link
// that may not be followed (as the kernel's rule for shared folders has it),
// and a file that another program removed or put in its place while the save
// ran.
void WritePatternFile(const NativePath& path, const PatternState& state,
                      SaveInto into = SaveInto::AnyFile);
