// SPDX-License-Identifier: MIT
// What a PNG or SVG picture shows: the window's picture of the design, or with
// --repeat the cord over one whole repeat.
#include "cordstrip.h"
#include "designpicture.h"
#include "designwriters.h"

QRect PictureArea(const DesignToExport& design)
{
    return design.cordRepeat ? CordStripArea() : DesignPictureArea();
}

void PaintPicture(QPainter& painter, const DesignToExport& design)
{
    if (design.cordRepeat)
        PaintCordStrip(painter, design.state);
    else
        PaintDesignPicture(painter, design.state);
}
