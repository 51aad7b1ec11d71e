// SPDX-License-Identifier: MIT
#pragma once

// fontconfig has a fault of its own short of memory: when it cannot read its
// caches, it rescans the font folders, reads no font either, and writes the
// caches empty, and every program on the machine then misses those fonts
// until `fc-cache -r`. A program that may run short of memory therefore loads
// fonts only with room to spare (HasRoomToLoadFonts), and never tears Qt's
// font database down (OffscreenApplication::End), whose destructor loads the
// whole font configuration, needed or not.

// Whether 64 MB of address space are free, enough to load the fonts.
bool HasRoomToLoadFonts();
