// SPDX-License-Identifier: MIT
#include "designpicture.h"
#include "formcontrols.h"
#include "formfixture.h"
#include "screencolor.h"
#include "threadmap.h"
#include "windowlayout.h"

#include <QImage>
#include <QPainter>

namespace {

// A design whose threads are all told apart: thread t in a colour of its own,
// and the marker of thread t in yet another, as a loaded file may have it.
void ColourEveryThread(PatternState& state)
{
    for (int t = 1; t <= ThreadCount; ++t) {
        state.RecolorThread(t, TColor(0x101010 * t) ^ 0x3050F0);
        state.SetThreadColor(t, TColor(0x0F0F0F * t) ^ 0x80A000);
    }
}

QImage Picture(const PatternState& state, QSize size,
               void (*paint)(QPainter&, const PatternState&) = PaintDesignPicture)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter, state);
    return image;
}

}  // namespace

class TestDesignPicture : public QObject {
    Q_OBJECT

private slots:
    void coversTheDiagramAndTheDisk();
    void figuresComeFromTheWindowsTables_data();
    void figuresComeFromTheWindowsTables();
    void matchesTheWindowPixelForPixel();
    void shapesAloneLeaveOutOnlyTheStartMark();
};

void TestDesignPicture::coversTheDiagramAndTheDisk()
{
    // Left: the first cell (GroupBox1 at 8, 48; Shape1 at 14, 16). Top and right: the
    // disk's box (253, 56, 419 wide). Bottom: the last row of cells (385 + 58 in the panel).
    QCOMPARE(DesignPictureArea(), QRect(QPoint(22, 56), QPoint(671, 490)));
    // The parts: the cells (the rightmost column at 187 + 23 in the panel) and the disk.
    QCOMPARE(DesignDiagramArea(), QRect(QPoint(22, 64), QPoint(217, 490)));
    QCOMPARE(DesignDiskArea(), windowlayout::Box(windowlayout::Layout()["disk"]["box"]));
}

void TestDesignPicture::figuresComeFromTheWindowsTables_data()
{
    using namespace windowlayout;
    QTest::addColumn<QRect>("figure");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("disk") << DiskFigure() << Box(Layout()["disk"]["figure"]);
    // Squares centred in 44-pixel boxes; the odd pixel of surplus goes right.
    for (int t = 1; t <= ThreadCount; ++t)
        QTest::addRow("thread %d", t) << ThreadMarkerFigure(t) << MarkerSquare(t);
}

void TestDesignPicture::figuresComeFromTheWindowsTables()
{
    QFETCH(QRect, figure);
    QFETCH(QRect, expected);
    QCOMPARE(figure, expected);
}

// Wherever the picture draws, it draws what the window shows: the same shapes,
// colours, outlines, rounding and hatch. Only the site name over the disk is
// the window's own.
void TestDesignPicture::matchesTheWindowPixelForPixel()
{
    FormFixture f;
    ColourEveryThread(f.form.State());
    const QImage window =
        f.form.centralWidget()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage picture = Picture(f.form.State(), window.size());
    const QRect siteName = f.form.findChild<QWidget*>("Label1")->geometry();

    int compared = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb drawn = picture.pixel(x, y);
            if (qAlpha(drawn) != 255 || siteName.contains(x, y))  // text edges blend
                continue;
            if (QColor(drawn) != QColor(window.pixel(x, y)))
                QFAIL(qPrintable(QString("differs at %1, %2").arg(x).arg(y)));
            ++compared;
        }
    // The shapes' insides alone cover far more than this.
    QVERIFY(compared > 63 * 20 * 50);
    QCOMPARE(QColor(picture.pixel(77, 203)),  // the middle of cell 20, thread 1
             ScreenColor(f.form.State().CellColor(20)));
    QCOMPARE(QColor(picture.pixel(438, 74)),  // the square of thread 1
             ScreenColor(f.form.State().ThreadColor(1)));

    // A shape left out of the picture is transparent, which the loop above skips:
    // every cell and marker of the window must be drawn, in its colour.
    const auto drawnAtCentreOf = [&](const QWidget* shape) {
        return picture.pixelColor(shape->mapTo(f.form.centralWidget(), shape->rect().center()));
    };
    for (int n = 1; n <= CellCount; ++n)
        QVERIFY2(drawnAtCentreOf(f.Cell(n)) == ScreenColor(f.form.State().CellColor(n)),
                 qPrintable(QString("cell %1").arg(n)));
    for (int t = 1; t <= ThreadCount; ++t)
        QVERIFY2(drawnAtCentreOf(f.Marker(t)) == ScreenColor(f.form.State().ThreadColor(t)),
                 qPrintable(QString("marker %1").arg(t)));
}

void TestDesignPicture::shapesAloneLeaveOutOnlyTheStartMark()
{
    PatternState state;
    ColourEveryThread(state);
    const QSize size(Form::ClientWidth, Form::ClientHeight);
    const QImage picture = Picture(state, size);
    const QImage shapes = Picture(state, size, PaintDesignShapes);
    const QRect startMark(437, 92, 38, 16);  // Label6
    int differing = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            if (picture.pixel(x, y) == shapes.pixel(x, y))
                continue;
            QVERIFY2(startMark.contains(x, y), qPrintable(QString("at %1, %2").arg(x).arg(y)));
            ++differing;
        }
    QVERIFY(differing > 20);  // the letters' pixels
}

QTEST_MAIN(TestDesignPicture)
#include "tst_designpicture.moc"
