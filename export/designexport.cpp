// SPDX-License-Identifier: MIT
#include "designexport.h"

#include "designfile.h"
#include "designwarnings.h"
#include "designwriters.h"
#include "fontroom.h"
#include "language.h"
#include "nativepath.h"
#include "outputfile.h"
#include "picturesize.h"
#include "quotedname.h"
#include "setupsheet.h"
#include "threadlength.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <new>
#include <optional>
#include <utility>
#include <vector>

namespace {

using Designs = std::vector<DesignToExport>;

// The formats, chosen by the output's suffix, compared without letter case. A
// picture holds one design and takes the picture options; a sheet a page each.
struct ExportFormat {
    const char* suffix;
    bool (*write)(QIODevice&, const Designs&);
    bool isPicture;
};

// A set-up sheet for each design, in the order given.
bool WriteSheets(QIODevice& out, const Designs& all)
{
    std::vector<SheetDesign> sheets;
    for (const DesignToExport& design : all)
        sheets.push_back({.state = design.state,
                          .fileName = design.fileName,
                          .cordLengthCm = design.picture.cordLength,
                          .unreadable = design.unreadable,
                          .twist = design.picture.twist.value_or(Twist::Z),
                          .unknownThreads = design.unknownThreads});
    return WriteSetupSheets(out, sheets);
}

const ExportFormat Formats[] = {
    {"png", [](QIODevice& out, const Designs& all) { return WritePngPicture(out, all.front()); },
     true},
    {"svg", [](QIODevice& out, const Designs& all) { return WriteSvgPicture(out, all.front()); },
     true},
    {"pdf", WriteSheets, false},
};

const ExportFormat* FormatOf(const QByteArray& output)
{
    const QString suffix = QFileInfo(QFile::decodeName(output)).suffix();
    for (const ExportFormat& format : Formats)
        if (suffix.compare(QLatin1StringView(format.suffix), Qt::CaseInsensitive) == 0)
            return &format;
    return nullptr;
}

int Fail(const ExportRequest& request, const QString& reason)
{
    return OutputFailed(Tr("Export", "kumi16: cannot export to "), request.output, reason);
}

// Why the request cannot be carried out before anything is read or written.
QString RequestFault(const ExportRequest& request, const ExportFormat* format)
{
    if (!format)
        return Tr("Export", "unknown format; the name must end in .png, .svg or .pdf");
    if (request.designPaths.empty())
        return Tr("Export", "no design file given");
    if (format->isPicture && request.designPaths.size() > 1)
        return Tr("Export", "a picture holds one design; give one FILE, or export several to a "
                            ".pdf");
    for (const auto& [set, name] : {std::pair{bool(request.picture.size), "--size"},
                                    {request.picture.transparent, "--transparent"},
                                    {request.picture.repeat, "--repeat"},
                                    {request.picture.cord, "--cord"}})
        if (set && !format->isPicture)
            return Tr("Export", "%1 applies to .png and .svg pictures only").arg(name);
    if (request.picture.repeat && request.picture.cord)
        return Tr("Export", "--repeat and --cord draw different pictures; give one of them");
    if (request.picture.cordLength && format->isPicture)
        return Tr("Export", "--length applies to the .pdf set-up sheet only");
    if (request.picture.twist && format->isPicture && !request.picture.cord)
        return Tr("Export", "--twist applies to the .pdf set-up sheet and to --cord only");
    return {};
}

// "kumi16: no design in 'FILE': why".
void ReportNoDesign(const QByteArray& path, const QString& fault)
{
    std::fprintf(stderr, "%s%s: %s\n", qPrintable(Tr("Export", "kumi16: no design in ")),
                 qPrintable(QuotedName(path)), qPrintable(fault));
}

// "kumi16: 'FILE': ..." for each thing the export of a design took as best it
// could.
void ReportWarnings(const QByteArray& path, const DesignToExport& design)
{
    const QString name = QuotedName(path);
    for (const QString& warning :
         DesignWarnings(design.state, design.unreadable, design.unknownThreads))
        std::fprintf(stderr, "kumi16: %s: %s\n", qPrintable(name), qPrintable(warning));
}

// The designs in the order given, as Open reads them from the exact bytes of
// their paths; nothing when one of them holds no design, after saying which.
std::optional<Designs> ReadDesigns(const ExportRequest& request)
{
    Designs designs;
    for (const QByteArray& path : request.designPaths) {
        const DesignRead file = ReadDesign(NativePath::FromBytes(path));
        if (const QString reason = NoDesignReason(file); !reason.isEmpty()) {
            ReportNoDesign(path, reason);
            return std::nullopt;
        }
        designs.push_back(
            {.state = DesignToDraw(file),
             .fileName = QFileInfo(NativePath::FromBytes(path).DisplayText()).fileName(),
             .picture = request.picture,
             .unreadable = file.unreadable,
             .unknownThreads = UnknownThreads(file)});
    }
    return designs;
}

}  // namespace

int ExportDesign(const ExportRequest& request)
{
    const ExportFormat* format = FormatOf(request.output);
    if (const QString fault = RequestFault(request, format); !fault.isEmpty())
        return Fail(request, fault);
    if (const WriteFault fault = CheckOutput(NativePath::FromBytes(request.output)))
        return Fail(request, WriteFaultText(fault));
    const std::optional<Designs> designs = ReadDesigns(request);
    if (!designs)
        return 1;
    QByteArray bytes;
    try {
        if (HasRoomToLoadFonts())  // the drawing loads the fonts
            bytes =
                DrawnInMemory([&](QIODevice& device) { return format->write(device, *designs); });
    } catch (const std::bad_alloc&) {
        bytes.clear();  // no memory for the picture: said below
    }
    if (bytes.isEmpty())
        return Fail(request, "not enough memory to draw it");
    if (const QString fault = WriteWholeOutput(request.output, bytes); !fault.isEmpty())
        return Fail(request, fault);
    for (std::size_t i = 0; i < designs->size(); ++i)
        ReportWarnings(request.designPaths[i], (*designs)[i]);
    return 0;
}
