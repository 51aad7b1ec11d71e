// SPDX-License-Identifier: MIT
#include "fontdef.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

#include <algorithm>
#include <cstring>

namespace {

QStringList FamiliesFor(const char* face)
{
    // Liberation faces share the metrics of the Windows faces they replace.
    if (std::strcmp(face, "Courier New") == 0)
        return {"Courier New", "Liberation Mono", "DejaVu Sans Mono"};
    return {face, "Liberation Sans", "DejaVu Sans"};
}

// The first of the faces that is installed, as the one family of the font. A
// font given several families makes Qt sort fontconfig's whole fallback list
// for each size and script it loads, which was most of the start-up's cost.
QString InstalledFamilyFor(const char* face)
{
    const QStringList families = FamiliesFor(face);
    for (const QString& family : families)
        if (!QFontDatabase::styles(family).isEmpty())
            return family;
    return families.front();  // none: fontconfig's own choice for the name
}

bool LineFits(QFont& font, int pixelSize, int cellHeight)
{
    font.setPixelSize(pixelSize);
    return QFontMetrics(font).height() <= cellHeight;
}

// The largest pixel size whose line height still fits the cell height. Each size
// tried loads the face at that size, a font lookup of its own at start-up, so the
// search starts where a common face's line (about 1.15 em) puts the answer.
// Line heights grow with the size, so searching up or down from there finds it.
int PixelSizeForCellHeight(QFont font, int cellHeight)
{
    int pixelSize = std::clamp(cellHeight * 7 / 8, 1, std::max(cellHeight, 1));
    if (LineFits(font, pixelSize, cellHeight)) {
        while (pixelSize < cellHeight && LineFits(font, pixelSize + 1, cellHeight))
            ++pixelSize;
    } else {
        while (pixelSize > 1 && !LineFits(font, --pixelSize, cellHeight)) {}
    }
    return pixelSize;
}

}  // namespace

QFont MakeFont(const FontDef& def)
{
    QFont font;
    font.setFamily(InstalledFamilyFor(def.face));
    font.setBold(def.bold);
    font.setStyleHint(std::strcmp(def.face, "Courier New") == 0 ? QFont::TypeWriter
                                                                : QFont::SansSerif);
    font.setPixelSize(def.height < 0 ? -def.height : PixelSizeForCellHeight(font, def.height));
    return font;
}
