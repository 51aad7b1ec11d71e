// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

// Writes the thumbnail into the file at 'path'. A caller may have made that
// file and hold it open to read the picture through its own descriptor (as
// tumbler does), so an existing file is written in place, never replaced;
// where there is none, a new one is made (mode 0600). Only a regular file is
// written, and a link at 'path' is not followed.
// On any failure no picture is left at 'path': a file made here is removed,
// the caller's file is emptied. A short write counts as a failure: with
// SIGXFSZ ignored, a file size limit makes one.
bool WriteThumbnailFile(const QByteArray& path, const QByteArray& png);
