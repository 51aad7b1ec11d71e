// SPDX-License-Identifier: MIT
#include "pixelart.h"

#include <QTest>

#include <cmath>

namespace {

// Black and white columns in turn, like the one-pixel strokes of the banner's lettering.
QImage Stripes(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    return image;
}

struct Tally {
    double meanGrey = 0;   // 0 black .. 255 white
    double pureShare = 0;  // of the pixels that are still plain black or white
};

Tally Count(const QImage& image)
{
    Tally tally;
    const int pixels = image.width() * image.height();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            tally.meanGrey += double(grey) / pixels;
            tally.pureShare += (grey == 0 || grey == 255) ? 1.0 / pixels : 0;
        }
    return tally;
}

}  // namespace

class TestPixelArt : public QObject {
    Q_OBJECT

private slots:
    void scaledSharpAndEven_data();
    void scaledSharpAndEven();
};

void TestPixelArt::scaledSharpAndEven_data()
{
    QTest::addColumn<qreal>("scale");
    for (qreal scale : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0})
        QTest::addRow("%g", scale) << scale;
}

// Every picture pixel keeps its weight (plain nearest-neighbour scaling at 1.5 would make every
// other column twice as wide: two thirds black), many pixels stay plain (a smooth scaling
// alone leaves 5 to 20 % of them plain: grey lettering), and whole scales give exact squares.
void TestPixelArt::scaledSharpAndEven()
{
    QFETCH(qreal, scale);
    const QImage picture = Stripes(16);
    const QSize target(int(std::lround(16 * scale)), int(std::lround(16 * scale)));

    const QImage scaled = ScalePixelArt(picture, target);
    QCOMPARE(scaled.size(), target);
    const Tally tally = Count(scaled);
    QVERIFY2(std::abs(tally.meanGrey - 127.5) < 255 * 0.05,
             qPrintable(QString::number(tally.meanGrey)));
    QVERIFY2(tally.pureShare >= 0.4, qPrintable(QString::number(tally.pureShare)));
    if (scale == std::floor(scale))
        QCOMPARE(scaled, picture.scaled(target, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

QTEST_APPLESS_MAIN(TestPixelArt)
#include "tst_pixelart.moc"
