// SPDX-License-Identifier: MIT
#pragma once

#include <QSize>

#include <optional>

class QPainter;

// How large an exported picture is: by default the window's own scale, one
// pixel per pixel of the window; with --size N, N pixels along the longer side,
// from a thumbnail to a poster that still fits in memory. The command line and
// the export take this one range.
inline constexpr int MinPictureSide = 16;
inline constexpr int MaxPictureSide = 8192;

bool IsPictureSide(int longerSide);
QSize ExportedPictureSize(std::optional<int> longerSide);

// Sets the painter up so that the design picture fills a picture of that size.
void FitDesignPicture(QPainter& painter, QSize pictureSize);
