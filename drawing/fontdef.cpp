// SPDX-License-Identifier: MIT
#include "fontdef.h"

#include <QFontMetrics>
#include <QStringList>

#include <cstring>

namespace {

QStringList FamiliesFor(const char* face)
{
    // Liberation faces share the metrics of the Windows faces they replace.
    if (std::strcmp(face, "Courier New") == 0)
        return {"Courier New", "Liberation Mono", "DejaVu Sans Mono"};
    return {face, "Liberation Sans", "DejaVu Sans"};
}

// The largest pixel size whose line height still fits the cell height.
int PixelSizeForCellHeight(QFont font, int cellHeight)
{
    int pixelSize = cellHeight;
    for (; pixelSize > 1; --pixelSize) {
        font.setPixelSize(pixelSize);
        if (QFontMetrics(font).height() <= cellHeight)
            break;
    }
    return pixelSize;
}

}  // namespace

QFont MakeFont(const FontDef& def)
{
    QFont font;
    font.setFamilies(FamiliesFor(def.face));
    font.setBold(def.bold);
    font.setStyleHint(std::strcmp(def.face, "Courier New") == 0 ? QFont::TypeWriter
                                                                : QFont::SansSerif);
    font.setPixelSize(def.height < 0 ? -def.height : PixelSizeForCellHeight(font, def.height));
    return font;
}
