// SPDX-License-Identifier: MIT
// The yardstick for kumi16-thumbnailer: the least Qt program that starts the Gui
// module on the offscreen platform and writes a PNG of the size asked for. It
// takes the thumbnailer's arguments (-s SIZE INPUT OUTPUT) and ignores INPUT.
#include <QGuiApplication>
#include <QImage>

int main(int argc, char* argv[])
{
    if (argc != 5)
        return 2;
    char platformOption[] = "-platform";
    char offscreen[] = "offscreen";
    int appArgc = 3;
    char* appArgv[] = {argv[0], platformOption, offscreen, nullptr};
    QGuiApplication app(appArgc, appArgv);
    const int size = QByteArray(argv[2]).toInt();
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image.save(QString::fromLocal8Bit(argv[4]), "PNG") ? 0 : 1;
}
