// SPDX-License-Identifier: MIT
#pragma once

// A process may be limited in the size of the files it writes (ulimit -f,
// RLIMIT_FSIZE). A write that would pass the limit then raises SIGXFSZ, which
// ends the process half way through a file. Ignored, the same write fails with
// EFBIG, an error like a full disk that every writer reports and undoes.
// Called first thing in main(); a child process keeps the setting.
void TakeFileSizeLimitAsWriteError();
