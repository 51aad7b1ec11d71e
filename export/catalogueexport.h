// SPDX-License-Identifier: MIT
#pragma once

#include "twocolourcatalogue.h"

#include <QByteArray>

// "kumi16 --catalogue OUT.pdf": the catalogue written whole to OUT, or OUT
// untouched. Returns the exit status, 0 done or 1 after a line on stderr.
int ExportCatalogue(const QByteArray& output, const CatalogueColours& colours);

// "kumi16 --catalogue-design N OUT.kumi": design N as a design file.
int ExportCatalogueDesign(int number, const QByteArray& output, const CatalogueColours& colours);
