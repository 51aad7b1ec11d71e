// SPDX-License-Identifier: MIT
#include "catalogueexport.h"

#include "inifileexception.h"
#include "nativepath.h"
#include "outputfile.h"
#include "patternfile.h"

namespace {

int Fail(const QByteArray& output, const QString& reason)
{
    return OutputFailed("kumi16: cannot write ", output, reason);
}

}  // namespace

int ExportCatalogue(const QByteArray& output, const CatalogueColours& colours)
{
    const QByteArray bytes =
        DrawnInMemory([&](QIODevice& device) { return WriteTwoColourCatalogue(device, colours); });
    if (bytes.isEmpty())
        return Fail(output, "the catalogue could not be drawn");
    if (const QString fault = WriteWholeOutput(output, bytes); !fault.isEmpty())
        return Fail(output, fault);
    return 0;
}

int ExportCatalogueDesign(int number, const QByteArray& output, const CatalogueColours& colours)
{
    const TwoColourCatalogue& catalogue = TwoColourCatalogue::OfRoundBraid();
    if (number < 1 || number > catalogue.Count())
        return Fail(output, QString("no design number %1").arg(number));
    try {
        WritePatternFile(NativePath::FromBytes(output),
                         TwoColourDesignState(catalogue.Design(number), colours));
    } catch (const EIniFileException&) {
        return Fail(output, "the design file could not be written");  // its message holds OUT raw
    }
    return 0;
}
