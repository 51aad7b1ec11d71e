// SPDX-License-Identifier: MIT
#pragma once

#include "patternstate.h"
#include "twocolourdesigns.h"

#include <QByteArray>
#include <QColor>
#include <QString>

class QIODevice;

// The catalogue of every two-colour design (twocolourdesigns.h) as A4 pages:
// the designs grouped by how many threads take the second colour, each group
// under a header with its count, each design with its number, the cord all
// round from the front and the back, and the disk's slots of the second colour.

struct CatalogueColours {
    QColor first{0x1f, 0x2a, 0x44};   // dark blue: near black in grey
    QColor second{0xf2, 0xe8, 0xcf};  // cream: near white in grey
};

// A design with its threads, markers and cells in the two colours: the threads
// of the mask take the second.
PatternState TwoColourDesignState(ThreadMask secondColour, const CatalogueColours& colours);

bool WriteTwoColourCatalogue(QIODevice& device, const CatalogueColours& colours);

// "kumi16 --catalogue OUT.pdf": the catalogue written whole to OUT, or OUT
// untouched. Returns the exit status, 0 done or 1 after a line on stderr.
int ExportCatalogue(const QByteArray& output, const CatalogueColours& colours);

// "kumi16 --catalogue-design N OUT.kumi": design N as a design file.
int ExportCatalogueDesign(int number, const QByteArray& output, const CatalogueColours& colours);
