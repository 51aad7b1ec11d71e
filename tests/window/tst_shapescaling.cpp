// SPDX-License-Identifier: MIT
#include "shapefigure.h"
#include "shapewidget.h"

#include <QImage>
#include <QTest>

#include <cmath>

namespace {

const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);
const QColor Ground(0, 128, 0);  // what lies beneath the shape in these pictures

// The device pixel a logical coordinate falls on, rounded as Qt rounds a widget's edges.
int OnDevice(int logical, qreal scale) { return int(std::floor(logical * scale + 0.5)); }

// A shape rendered as the window renders it: placed at `offset` in a picture of `scale`
// device pixels per logical pixel, clipped to the device pixels its box covers.
QImage Render(ShapeKind kind, QSize box, QPoint offset, qreal scale)
{
    const QSize logical(offset.x() + box.width() + 2, offset.y() + box.height() + 2);
    QImage image((QSizeF(logical) * scale).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Ground);
    ShapeWidget shape(kind, nullptr);
    shape.resize(box);
    shape.render(&image, offset);
    return image;
}

// How many pixels from (x, y) on, stepping by (dx, dy), are black.
int BlackRun(const QImage& image, int x, int y, int dx, int dy)
{
    int run = 0;
    while (image.pixelColor(x + run * dx, y + run * dy) == Black)
        ++run;
    return run;
}

}  // namespace

class TestShapeScaling : public QObject {
    Q_OBJECT

private slots:
    void outlineIsWholeAtEveryScale_data();
    void outlineIsWholeAtEveryScale();
    void cornersAreMirrorImages_data();
    void cornersAreMirrorImages();
};

void TestShapeScaling::outlineIsWholeAtEveryScale_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<ShapeKind>("kind");
    QTest::addColumn<QSize>("box");

    // Offsets 0..3 put the box's edges on every fraction of a device pixel a scale gives.
    for (qreal scale : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
        QTest::addRow("cell 23x57 at %g", scale) << scale << ShapeKind::RoundRect << QSize(23, 57);
        QTest::addRow("cell 22x58 at %g", scale) << scale << ShapeKind::RoundRect << QSize(22, 58);
        QTest::addRow("circle 41 at %g", scale) << scale << ShapeKind::Circle << QSize(41, 41);
    }
}

// Along the middle row and column, each of the four edges starts with black on the first device
// pixel of the box, runs equally thick, and gives way to the white inside; nothing is drawn
// outside the box.
void TestShapeScaling::outlineIsWholeAtEveryScale()
{
    QFETCH(qreal, scale);
    QFETCH(ShapeKind, kind);
    QFETCH(QSize, box);

    for (int shift = 0; shift < 4; ++shift) {
        const QPoint offset(3 + shift, 5 + shift);
        const QImage image = Render(kind, box, offset, scale);
        const int left = OnDevice(offset.x(), scale);
        const int right = OnDevice(offset.x() + box.width(), scale) - 1;
        const int top = OnDevice(offset.y(), scale);
        const int bottom = OnDevice(offset.y() + box.height(), scale) - 1;
        const int midX = (left + right) / 2;
        const int midY = (top + bottom) / 2;

        const int thickness = BlackRun(image, midX, top, 0, 1);
        const QString where = QString("offset %1").arg(shift);
        QVERIFY2(thickness >= 1, qPrintable(where + ": no top edge"));
        QCOMPARE(BlackRun(image, midX, bottom, 0, -1), thickness);
        QCOMPARE(BlackRun(image, left, midY, 1, 0), thickness);
        QCOMPARE(BlackRun(image, right, midY, -1, 0), thickness);
        QCOMPARE(image.pixelColor(midX, top + thickness), White);
        QCOMPARE(image.pixelColor(midX, bottom - thickness), White);
        QCOMPARE(image.pixelColor(midX, top - 1), Ground);
        QCOMPARE(image.pixelColor(midX, bottom + 1), Ground);
        QCOMPARE(image.pixelColor(left - 1, midY), Ground);
        QCOMPARE(image.pixelColor(right + 1, midY), Ground);
    }
}

void TestShapeScaling::cornersAreMirrorImages_data()
{
    // clang-format off
    QTest::addColumn<ShapeKind>("kind");
    QTest::addColumn<QSize>("box");

    QTest::newRow("cell 23x58") << ShapeKind::RoundRect << QSize(23, 58);
    QTest::newRow("cell 22x57") << ShapeKind::RoundRect << QSize(22, 57);
    QTest::newRow("swatch 196x22") << ShapeKind::RoundRect << QSize(196, 22);
    QTest::newRow("marker 44x23") << ShapeKind::RoundSquare << QSize(44, 23);
    QTest::newRow("marker 44x22") << ShapeKind::RoundSquare << QSize(44, 22);
    // clang-format on
}

// At scale 1 the figure equals its own mirror images left to right and top to bottom, and each
// corner of the 5 x 5 ellipse leaves out just the corner pixel, its two neighbours on the edges
// being outline and the next one in already inside.
void TestShapeScaling::cornersAreMirrorImages()
{
    QFETCH(ShapeKind, kind);
    QFETCH(QSize, box);

    const QRect figure = FigureOf(box, kind).rect;
    const QImage picture = Render(kind, box, QPoint(0, 0), 1.0).copy(figure);
    QCOMPARE(picture.mirrored(true, false), picture);
    QCOMPARE(picture.mirrored(false, true), picture);

    QCOMPARE(picture.pixelColor(0, 0), Ground);
    QCOMPARE(picture.pixelColor(1, 0), Black);
    QCOMPARE(picture.pixelColor(0, 1), Black);
    QCOMPARE(picture.pixelColor(1, 1), White);
}

QTEST_MAIN(TestShapeScaling)
#include "tst_shapescaling.moc"
