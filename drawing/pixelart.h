// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

// A small picture drawn pixel by pixel, scaled to `target` device pixels so that it stays
// sharp: every picture pixel first becomes a square of whole pixels, as many as the largest
// scale needs rounded up, and that is then shrunk smoothly to the target. At a whole scale the
// squares are exact; at 1.5 a square's edges are softened by at most one device pixel, where
// plain nearest-neighbour scaling would make every other row and column twice as thick and
// smooth scaling alone would blur the whole picture.
QImage ScalePixelArt(const QImage& picture, QSize target);
