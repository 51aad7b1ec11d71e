// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

// Overwrites the open file 'fd' (opened for writing) with 'content', without
// ever cutting the old content short: the space for the whole new content is
// reserved before the first old byte changes, and when it cannot be, the file
// is left byte for byte as it was. Then the content is written, the file cut
// to its new length and synced. False on any failure.
bool WriteInPlace(int fd, std::string_view content);
