// SPDX-License-Identifier: MIT
// The design as an SVG drawing: every cell, marker and the disk a shape of its own,
// in the window's pixels as user units; --size sets only the size it is shown at.
#include "designwriters.h"
#include "picturesize.h"
#include "productsettings.h"

#include <QPainter>
#include <QSvgGenerator>

bool WriteSvgPicture(QIODevice& device, const DesignToExport& design)
{
    const QRect area = PictureArea(design);
    QSvgGenerator svg;
    svg.setOutputDevice(&device);
    svg.setSize(ExportedPictureSize(area, design.picture.size));
    svg.setResolution(96);  // so that width and height come out as the pixels they are
    svg.setViewBox(QRect(QPoint(0, 0), area.size()));
    svg.setTitle(design.fileName);
    svg.setDescription(ProgramAndVersion);

    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    FitPicture(painter, area, area.size());
    if (!design.picture.transparent)
        painter.fillRect(area, Qt::white);
    PaintPicture(painter, design);
    return painter.end();
}
