// SPDX-License-Identifier: MIT
#include "designexport.h"

#include "designwriters.h"
#include "nativepath.h"
#include "patternfile.h"
#include "picturesize.h"

#include <QFileInfo>
#include <QSaveFile>

#include <unistd.h>

#include <cstdio>

namespace {

// The formats, chosen by the output's suffix, compared without letter case.
struct ExportFormat {
    const char* suffix;
    bool (*write)(QIODevice&, const DesignToExport&);
    bool takesSize;
};
const ExportFormat Formats[] = {
    {"png", WritePngPicture, true},
    {"svg", WriteSvgPicture, false},
    {"pdf", WriteSetupSheet, false},
};

const ExportFormat* FormatOf(const QString& output)
{
    const QString suffix = QFileInfo(output).suffix();
    for (const ExportFormat& format : Formats)
        if (suffix.compare(QLatin1StringView(format.suffix), Qt::CaseInsensitive) == 0)
            return &format;
    return nullptr;
}

int Fail(const ExportRequest& request, const QString& reason)
{
    std::fprintf(stderr, "kumi16: cannot export to %s: %s\n", qPrintable(request.output),
                 qPrintable(reason));
    return 1;
}

// Why the request cannot be carried out before anything is read or written.
QString RequestFault(const ExportRequest& request, const ExportFormat* format)
{
    if (!format)
        return "unknown format; the name must end in .png, .svg or .pdf";
    if (request.size && !format->takesSize)
        return "--size applies to .png pictures only";
    if (request.size && !IsPictureSide(*request.size))
        return QString("--size must be from %1 to %2").arg(MinPictureSide).arg(MaxPictureSide);
    return {};
}

// The design as Open reads it, from the exact bytes of its path: whatever
// cannot be read is colour 100.
DesignToExport ReadDesign(const ExportRequest& request)
{
    const NativePath path = NativePath::FromBytes(request.designPath);
    DesignToExport design{.fileName = QFileInfo(path.DisplayText()).fileName(),
                          .longerSide = request.size};
    ReadPatternFile(path, design.state);
    return design;
}

// QSaveFile writes a temporary file in OUT's folder and renames it over OUT, or
// removes it: OUT is whole or untouched. Qt 6.4's commit() ignores a failed
// flush or sync, so both are checked here first.
bool WriteWhole(QSaveFile& file, const ExportFormat& format, const DesignToExport& design)
{
    return format.write(file, design) && file.flush() && ::fdatasync(file.handle()) == 0
           && file.commit();
}

} // namespace

int ExportDesign(const ExportRequest& request)
{
    const ExportFormat* format = FormatOf(request.output);
    if (const QString fault = RequestFault(request, format); !fault.isEmpty())
        return Fail(request, fault);
    const DesignToExport design = ReadDesign(request);
    QSaveFile file(request.output);
    if (!file.open(QIODevice::WriteOnly))
        return Fail(request, file.errorString());
    if (!WriteWhole(file, *format, design))
        return Fail(request, file.error() != QFileDevice::NoError ? file.errorString()
                                                                   : QString("drawing failed"));
    return 0;
}
