// SPDX-License-Identifier: MIT
// The design as an SVG drawing: every cell, marker and the disk a shape of its own.
#include "designpicture.h"
#include "designwriters.h"
#include "picturesize.h"
#include "productsettings.h"

#include <QPainter>
#include <QSvgGenerator>

bool WriteSvgPicture(QIODevice& device, const DesignToExport& design)
{
    const QSize size = DesignPictureArea().size();
    QSvgGenerator svg;
    svg.setOutputDevice(&device);
    svg.setSize(size);
    svg.setResolution(96);  // so that width and height come out as the pixels they are
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(design.fileName);
    svg.setDescription(QString("Kumi16 %1").arg(ProgramVersion));

    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    FitDesignPicture(painter, size);
    PaintDesignPicture(painter, design.state);
    return painter.end();
}
