// SPDX-License-Identifier: MIT
// kumi16-thumbnailer -s SIZE INPUT OUTPUT
//
// Writes a preview of the design in INPUT to OUTPUT as a PNG of SIZE x SIZE
// pixels, for file managers that follow the freedesktop.org thumbnail rules.
// It runs on every file a user downloads, so it trusts none: it reads only a
// small regular file, through the program's own bounded reader; it needs no
// display; it writes nothing but OUTPUT, and that in one step; it gives up
// after a few seconds whatever happens; and it leaves no OUTPUT when it cannot
// draw a design (exit status 1, or 2 for bad arguments).
#include "nativepath.h"
#include "offscreenapplication.h"
#include "patternfile.h"
#include "safeoutput.h"
#include "thumbnail.h"

#include <QBuffer>

#include <cstdio>
#include <cstring>
#include <optional>
#include <sys/stat.h>

namespace {

constexpr unsigned GiveUpSeconds = 5;
// The largest thumbnail the freedesktop.org sizes ask for ("xx-large").
constexpr int LargestSize = 1024;
// A design file is about 1.6 KB, 3.2 KB in UTF-16; a file far larger is none.
constexpr off_t LargestDesignFile = 1 << 20;

struct Arguments {
    int size = 0;
    QByteArray input;
    QByteArray output;
};

// A whole number from 1 to LargestSize, written plainly.
std::optional<int> SizeIn(const char* text)
{
    const QByteArray digits(text);
    bool ok = false;
    const int size = digits.toInt(&ok);
    if (!ok || size < 1 || size > LargestSize || digits != QByteArray::number(size))
        return std::nullopt;
    return size;
}

std::optional<Arguments> ParseArguments(int argc, char* argv[])
{
    if (argc != 5 || std::strcmp(argv[1], "-s") != 0)
        return std::nullopt;
    const std::optional<int> size = SizeIn(argv[2]);
    if (!size)
        return std::nullopt;
    return Arguments{*size, argv[3], argv[4]};
}

// Checked before Qt starts: the reader refuses what is not a regular file too,
// but a huge one it would read to its end.
bool IsSmallRegularFile(const QByteArray& path)
{
    struct stat info {};
    return ::stat(path.constData(), &info) == 0 && S_ISREG(info.st_mode)
           && info.st_size <= LargestDesignFile;
}

QByteArray PngOf(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, "PNG") ? png : QByteArray();
}

int Fail(const char* what, const QByteArray& path)
{
    std::fprintf(stderr, "kumi16-thumbnailer: %s: %s\n", what, path.constData());
    return 1;
}

int DrawAndWrite(char* program, const Arguments& arguments)
{
    OffscreenApplication app(program);
    PatternState state;
    ReadPatternFile(NativePath::FromBytes(arguments.input), state);
    if (ReadsAsNoDesign(state))
        return Fail("no design in", arguments.input);
    const QByteArray png = PngOf(DrawThumbnail(state, arguments.size));
    if (png.isEmpty() || !WriteFileAtomically(arguments.output, png))
        return Fail("cannot write", arguments.output);
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    EndAfter(GiveUpSeconds);
    const std::optional<Arguments> arguments = ParseArguments(argc, argv);
    if (!arguments) {
        std::fprintf(stderr, "usage: kumi16-thumbnailer -s SIZE INPUT OUTPUT  (SIZE 1 to %d)\n",
                     LargestSize);
        return 2;
    }
    if (!IsSmallRegularFile(arguments->input))
        return Fail("not a design file", arguments->input);
    return DrawAndWrite(argv[0], *arguments);
}
