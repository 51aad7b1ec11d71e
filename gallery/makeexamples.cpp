// SPDX-License-Identifier: MIT
// Writes the starter designs through Kumi16's own writer, or lists their names.
//
//   make_examples FOLDER   writes every design into FOLDER, replacing what is there
//   make_examples --list   prints "file<TAB>Russian name<TAB>English name", one a line
#include "gallerydesigns.h"
#include "patternfile.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstring>

namespace {

void ListDesigns()
{
    for (const GalleryDesign& design : GalleryDesigns())
        std::printf("%s\t%s\t%s\n", design.fileName, design.russianName, design.englishName);
}

// A fresh file each time: the writer would keep anything else an old file holds.
void WriteDesigns(const QDir& folder)
{
    for (const GalleryDesign& design : GalleryDesigns()) {
        const QString path = folder.filePath(QString::fromLatin1(design.fileName));
        QFile::remove(path);
        WritePatternFile(path, GalleryPattern(design));
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_examples FOLDER | --list\n");
        return 2;
    }
    try {
        if (std::strcmp(argv[1], "--list") == 0)
            ListDesigns();
        else
            WriteDesigns(QDir(QString::fromLocal8Bit(argv[1])));
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "make_examples: %s\n", failure.what());
        return 1;
    }
    return 0;
}
