// SPDX-License-Identifier: MIT
#include "catalogueexport.h"

#include "language.h"
#include "nativepath.h"
#include "outputfile.h"
#include "patternfile.h"
#include "patternfileerror.h"
#include "wholefilewrite.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace {

int Fail(const QByteArray& output, const QString& reason)
{
    return OutputFailed(Tr("Export", "kumi16: cannot write "), output, reason);
}

}  // namespace

// OUT is checked before the catalogue is drawn, which takes some seconds.
int ExportCatalogue(const QByteArray& output, const CatalogueColours& colours)
{
    // The decoded name serves only to read the suffix; the check and the write below start from
    // the bytes as given.
    if (QFileInfo(QFile::decodeName(output)).suffix().compare(u"pdf", Qt::CaseInsensitive) != 0)
        return Fail(output, Tr("Export", "unknown format; the name must end in .pdf"));
    if (const WriteFault fault = CheckOutput(NativePath::FromBytes(output)))
        return Fail(output, WriteFaultText(fault));
    // The whole document is held in memory first, so a drawing that fails leaves OUT as it was;
    // empty bytes are taken as that failure.
    const QByteArray bytes =
        DrawnInMemory([&](QIODevice& device) { return WriteTwoColourCatalogue(device, colours); });
    if (bytes.isEmpty())
        return Fail(output, Tr("Export", "the catalogue could not be drawn"));
    if (const QString fault = WriteWholeOutput(output, bytes); !fault.isEmpty())
        return Fail(output, fault);
    return 0;
}

int ExportCatalogueDesign(int number, const QByteArray& output, const CatalogueColours& colours)
{
    const TwoColourCatalogue& catalogue = TwoColourCatalogue::OfRoundBraid();
    // Numbers start at 1, so 0 and Count() + 1 are both refused before Design(number) is asked
    // for.
    if (number < 1 || number > catalogue.Count())
        return Fail(output, Tr("Export", "no design number %1").arg(number));
    const NativePath path = NativePath::FromBytes(output);
    if (const WriteFault fault = CheckOutput(path))
        return Fail(output, WriteFaultText(fault));
    // A missing file (ENOENT) passes as new. Otherwise the file must already hold a design, so
    // that a mistyped name does not replace something unrelated; a read that fails for another
    // reason and yields no design is refused too.
    if (const DesignRead old = ReadDesign(path); old.error != ENOENT && !old.HoldsDesign())
        return Fail(
            output,
            Tr("Export", "it holds no design, and only a new file or a design file is written"));
    // A failed write arrives as an exception; catching it here ends the command with Fail's
    // message and status, like the checks above.
    try {
        WritePatternFile(path, TwoColourDesignState(catalogue.Design(number), colours),
                         SaveInto::DesignFile);
    } catch (const PatternFileError&) {
        return Fail(
            output,
            Tr("Export", "the design file could not be written"));  // its message holds OUT raw
    }
    return 0;
}
