// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

// Overwrites the open file 'fd' (opened for reading and writing), which holds
// 'oldContent', with 'content'. Nothing starts unless the whole new content
// may be written (the process's file-size limit) and its room is reserved;
// then the content is written, synced, and the file cut to its new length.
// After any failure the file holds 'oldContent' again, byte for byte and at
// its old length, on file systems with or without fallocate(). False on any
// failure.
bool WriteInPlace(int fd, std::string_view oldContent, std::string_view content);
