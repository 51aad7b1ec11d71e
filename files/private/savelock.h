// SPDX-License-Identifier: MIT
#pragma once

// Takes the advisory lock (flock) that saves hold on the file they change
// until they are done, so that two Kumi16 processes saving one file take
// turns rather than mixing their writes. The lock goes with the open file:
// it is released when 'fd' is closed. Waits while another save holds it, for
// some seconds at most; false when it stays taken. A file system that keeps
// no such locks (ENOLCK, EOPNOTSUPP) is saved without one.
bool LockForSaving(int fd);
