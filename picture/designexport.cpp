// SPDX-License-Identifier: MIT
#include "designexport.h"

#include "designwriters.h"
#include "nativepath.h"
#include "patternfile.h"
#include "picturesize.h"
#include "wholefilewrite.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstring>
#include <new>
#include <string_view>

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
    std::fprintf(stderr, "kumi16: cannot export to %s: %s\n", request.output.constData(),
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

// OUT whole or untouched, named by its exact bytes. Returns why it failed, or nothing.
QString WriteWhole(const QByteArray& path, const QByteArray& bytes)
{
    const int error = ReplaceWholeFile(NativePath::FromBytes(path),
                                       std::string_view(bytes.constData(), bytes.size()));
    return error == 0 ? QString() : QString::fromLocal8Bit(std::strerror(error));
}

}  // namespace

int ExportDesign(const ExportRequest& request)
{
    const ExportFormat* format = FormatOf(request.output);
    if (const QString fault = RequestFault(request, format); !fault.isEmpty())
        return Fail(request, fault);
    QByteArray bytes;
    try {
        bytes = Draw(*format, ReadDesign(request));
    } catch (const std::bad_alloc&) {
        bytes.clear();  // no memory for the picture: said below
    }
    if (bytes.isEmpty())
        return Fail(request, "not enough memory to draw it");
    if (const QString fault = WriteWhole(request.output, bytes); !fault.isEmpty())
        return Fail(request, fault);
    return 0;
}
