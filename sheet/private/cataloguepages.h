// SPDX-License-Identifier: MIT
#pragma once

#include "sheettext.h"
#include "twocolourcatalogue.h"

#include <QColor>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

// The catalogue's pages as what each holds and where, in millimetres from the
// page's top left corner: laid out whole before anything is drawn, and drawn
// from this alone, so that what a page shows can be checked without drawing it.
struct CatalogueItem {
    enum class Kind {
        Text,       // one line, its baseline's left end at 'at'
        Paragraph,  // text wrapped to the box's width, its top left at 'at'
        Swatch,     // a box of 'colour'
        Cord,       // the cord of the design whose second colour 'mask' has, from both sides
        Disk,       // the disk's 32 slots, the design's 16 in use in their colours
        Rule,       // a line across the box
    };
    Kind kind;
    QRectF box;  // all it covers
    QPointF at;
    QString text;
    TextStyle style{9};
    QColor colour;
    ThreadMask mask = 0;
};
using CataloguePage = std::vector<CatalogueItem>;

// Where no item may reach: the page less its margins.
QRectF CataloguePrintArea();

// The title of the catalogue, in the language in use.
QString CatalogueTitle();

// Every page of the catalogue in the language in use: a first page that tells
// how to read it, with the starter designs' numbers, then the entries.
std::vector<CataloguePage> CataloguePages(const CatalogueColours& colours);

void PaintCatalogueItem(QPainter& painter, const CatalogueItem& item,
                        const CatalogueColours& colours);
