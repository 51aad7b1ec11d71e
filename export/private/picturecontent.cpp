// SPDX-License-Identifier: MIT
// What a PNG or SVG picture shows: the window's picture of the design, or with
// --repeat the cord over one whole repeat, or with --cord the round cord seen
// from the front and the back.
#include "cordstrip.h"
#include "cordview.h"
#include "designpicture.h"
#include "designwriters.h"

QRect PictureArea(const DesignToExport& design)
{
    if (design.picture.cord)
        return CordViewArea();
    return design.picture.repeat ? CordStripArea() : DesignPictureArea();
}

void PaintPicture(QPainter& painter, const DesignToExport& design)
{
    if (design.picture.cord)
        PaintCordViews(painter, design.state, true, design.picture.twist.value_or(Twist::Z));
    else if (design.picture.repeat)
        PaintCordStrip(painter, design.state);
    else
        PaintDesignPicture(painter, design.state);
}
