// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string_view>

// Overwrites the open file 'fd' (opened for reading and writing), which holds
// 'oldContent', with 'content', text that ends with a line end in the
// encoding of 'oldContent'. Nothing starts unless the whole new content may be
// written (the process's file-size limit) and its room is reserved; then the
// content is written in one call, synced, and the file cut to its new length.
// After any failure, and when 'stillNamed' says at the end that the file is no
// longer the one at its name, the file holds 'oldContent' again, byte for byte
// and at its old length, on file systems with or without fallocate(). False
// then.
//
// A process killed at any point leaves text that reads as one of the two:
// the old content, perhaps followed by blank lines (the room reserved where
// there is no fallocate), or the new content, perhaps followed by blank lines
// up to the old length (the file not yet cut). No byte of the old content is
// ever left where a reader could join it to a line of the new, or take it
// after the new.
bool WriteInPlace(int fd, std::string_view oldContent, std::string_view content,
                  const std::function<bool()>& stillNamed);
