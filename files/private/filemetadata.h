// SPDX-License-Identifier: MIT
#pragma once

// Gives the open file 'to' what the file system keeps about the open file
// 'from' besides its content: owner, group, mode, and the extended attributes
// (an access ACL is one of them). True only when 'to' has all of that
// afterwards; where this process may not give it (another user's file, a
// group it is not in, a protected attribute), false.
bool TakeOverMetadata(int from, int to);
