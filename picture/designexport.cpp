// SPDX-License-Identifier: MIT
#include "designexport.h"

#include "designwriters.h"
#include "nativepath.h"
#include "patternfile.h"
#include "picturesize.h"

#include <QBuffer>
#include <QFileInfo>
#include <QSaveFile>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// The formats, chosen by the output's suffix, compared without letter case.
struct ExportFormat {
    const char* suffix;
    bool (*write)(QIODevice&, const DesignToExport&);
    bool takesSize;
};
const ExportFormat Formats[] = {
    {"png", WritePngPicture, true},
    {"svg", WriteSvgPicture, true},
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
        return "--size applies to .png and .svg pictures only";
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

// The whole output, drawn in memory; empty when drawing failed.
QByteArray Draw(const ExportFormat& format, const DesignToExport& design)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    return format.write(buffer, design) ? buffer.data() : QByteArray();
}

// QSaveFile writes a temporary file in OUT's folder and renames it over OUT, or
// removes it: OUT is whole or untouched. Qt 6.4's commit() can miss a write,
// flush or sync that failed (a full disk), so the bytes go in one call and
// every step is checked before the rename. Returns why it failed, or nothing.
// A write cut short sets no error in Qt, but errno still says why.
QString WriteWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    errno = 0;
    if (file.write(bytes) == bytes.size() && file.flush() && file.error() == QFileDevice::NoError
        && ::fdatasync(file.handle()) == 0 && file.commit())
        return {};
    return errno != 0 ? QString::fromLocal8Bit(std::strerror(errno))
                      : QString("the file could not be written whole");
}

}  // namespace

int ExportDesign(const ExportRequest& request)
{
    const ExportFormat* format = FormatOf(request.output);
    if (const QString fault = RequestFault(request, format); !fault.isEmpty())
        return Fail(request, fault);
    const QByteArray bytes = Draw(*format, ReadDesign(request));
    if (bytes.isEmpty())
        return Fail(request, "drawing failed");
    if (const QString fault = WriteWhole(request.output, bytes); !fault.isEmpty())
        return Fail(request, fault);
    return 0;
}
