// SPDX-License-Identifier: MIT
// kumi16-thumbnailer -s SIZE INPUT OUTPUT
//
// Writes a preview of the design in INPUT to OUTPUT as a PNG of SIZE x SIZE
// pixels, for file managers that follow the freedesktop.org thumbnail rules.
// It runs on every file a user downloads, so it trusts none: a reader process
// of its own reads only a small regular file, through the program's own
// parser, and draws it without a display; this process waits for the picture
// and gives up after a few seconds whatever the reader does. It writes
// nothing but OUTPUT, and leaves no picture there when it cannot draw a design
// (exit status 1, or 2 for bad arguments).
#include "childprocess.h"
#include "endingsignals.h"
#include "filedescriptor.h"
#include "filesizelimitsetting.h"
#include "offscreenapplication.h"
#include "patternfile.h"
#include "privateruntimefolder.h"
#include "quotedname.h"
#include "thumbnail.h"
#include "thumbnailfile.h"
#include "wholenumber.h"

#include <QBuffer>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <new>
#include <optional>
#include <string_view>

namespace {

constexpr std::chrono::seconds GiveUpAfter{5};
// The largest thumbnail the freedesktop.org sizes ask for ("xx-large").
constexpr int LargestSize = 1024;
// Far more than a PNG of LargestSize square can take.
constexpr qsizetype LargestPng = 64 << 20;

// How the reader ends.
enum ReaderStatus { Drawn = 0, NotADesignFile = 3, NoDesign = 4, CannotDraw = 5 };

struct Arguments {
    int size = 0;
    QByteArray input;
    QByteArray output;
};

bool IsThumbnailSize(int size) { return size >= 1 && size <= LargestSize; }

std::optional<Arguments> ParseArguments(int argc, char* argv[])
{
    if (argc != 5 || std::strcmp(argv[1], "-s") != 0)
        return std::nullopt;
    const std::optional<int> size = PlainWholeNumber(argv[2], IsThumbnailSize);
    if (!size)
        return std::nullopt;
    return Arguments{*size, argv[3], argv[4]};
}

// Qt's PNG writer takes premultiplied pixels into a copy of its own and, where
// the memory for that copy runs out, goes on to write from a null one; the copy
// is made and checked here instead.
QByteArray PngOf(const QImage& image)
{
    const QImage straight = image.convertToFormat(QImage::Format_ARGB32);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    return !image.isNull() && !straight.isNull() && straight.save(&buffer, "PNG") ? png
                                                                                  : QByteArray();
}

// The reader's work: the design drawn as a PNG, written to 'resultFd'.
int DrawInReader(char* program, const Arguments& arguments, int resultFd)
{
    try {
        const DesignRead file = ReadDesign(NativePath::FromBytes(arguments.input));
        if (file.fault == DesignFault::NoColour)
            return NoDesign;
        if (!file.HoldsDesign())
            return NotADesignFile;
        OffscreenApplication::Start(program);
        const QByteArray png = PngOf(DrawThumbnail(file.design, arguments.size));
        const std::string_view bytes(png.constData(), std::size_t(png.size()));
        return !png.isEmpty() && WriteAllAt(resultFd, bytes, AtPosition) ? Drawn : CannotDraw;
    } catch (const std::bad_alloc&) {
        return CannotDraw;
    }
}

int Fail(const char* what, const QByteArray& path)
{
    std::fprintf(stderr, "kumi16-thumbnailer: %s: %s\n", what, qPrintable(QuotedName(path)));
    return 1;
}

// The reader's picture, drawn in a process of its own by the deadline.
ChildResult DrawnByReader(char* program, const Arguments& arguments,
                          ChildLimits::Clock::time_point deadline)
{
    const PrivateRuntimeFolder runtime;  // for the reader's Qt
    return RunInChild([&](int resultFd) { return DrawInReader(program, arguments, resultFd); },
                      {.deadline = deadline, .largestResult = LargestPng, .quiet = true});
}

int MakeThumbnail(char* program, const Arguments& arguments,
                  ChildLimits::Clock::time_point deadline)
{
    const ChildResult reader = DrawnByReader(program, arguments, deadline);
    if (reader.end == ChildResult::End::CallerSignalled)
        EndBySignal(reader.status);  // a file manager stops a slow thumbnailer so
    if (reader.end == ChildResult::End::PastDeadline)
        return 1;  // given up, as a file manager gives up on a slow thumbnailer
    if (reader.end != ChildResult::End::Exited)
        return Fail("the reader broke down on", arguments.input);
    switch (reader.status) {
    case Drawn:
        break;
    case NotADesignFile:
        return Fail("not a design file", arguments.input);
    case NoDesign:
        return Fail("no design in", arguments.input);
    case CannotDraw:
        return Fail("cannot draw", arguments.input);
    default:
        return Fail("the reader broke down on", arguments.input);
    }
    if (reader.bytes.isEmpty() || !WriteThumbnailFile(arguments.output, reader.bytes))
        return Fail("cannot write", arguments.output);
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    // A file size limit makes a write fall short, rather than end the process
    // with a picture half written.
    TakeFileSizeLimitAsWriteError();
    const auto deadline = ChildLimits::Clock::now() + GiveUpAfter;
    const std::optional<Arguments> arguments = ParseArguments(argc, argv);
    if (!arguments) {
        std::fprintf(stderr, "usage: kumi16-thumbnailer -s SIZE INPUT OUTPUT  (SIZE 1 to %d)\n",
                     LargestSize);
        return 2;
    }
    return MakeThumbnail(argv[0], *arguments, deadline);
}
