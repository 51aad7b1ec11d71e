// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QSize>

#include <optional>

class QPainter;

// How large an exported picture is: by default the window's own scale, one
// pixel per pixel of the window; with --size N, N pixels along the longer side.

// For a picture of 'area', a part of the window's client area (such as
// DesignPictureArea).
QSize ExportedPictureSize(QRect area, std::optional<int> longerSide);

// Sets the painter up so that 'area' fills a picture of that size.
void FitPicture(QPainter& painter, QRect area, QSize pictureSize);
