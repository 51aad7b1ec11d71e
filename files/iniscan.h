// SPDX-License-Identifier: MIT
#pragma once

#include "iniline.h"

#include "nativepath.h"

#include <functional>
#include <string_view>

// Reads the INI file at 'path' once, front to back, in pieces, and hands the
// meaning of each line to 'onLine'. CR, LF and CRLF all end a line. Memory
// stays bounded whatever the file holds, however long its lines are.
// Returns false when something at the path could not be read to its end
// (a directory, a FIFO, a device, a read error); a missing file reads as
// empty and returns true.
bool ScanIniFile(const NativePath& path, const std::function<void(const IniLine&)>& onLine);

// The same for the whole content of a file, already read.
void ScanIniBytes(std::string_view bytes, const std::function<void(const IniLine&)>& onLine);
