// SPDX-License-Identifier: MIT
#include "cordround.h"
#include "cordview.h"
#include "designexport.h"
#include "patternfile.h"
#include "picturesize.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include <set>
#include <vector>

Q_DECLARE_METATYPE(CordSide)

namespace {

TColor Rgb(int r, int g, int b) { return r | g << 8 | b << 16; }

// Every thread white but one, in red.
PatternState OneOddThread(int odd)
{
    PatternState state;
    for (int t = 1; t <= ThreadCount; ++t)
        state.RecolorThread(t, t == odd ? Rgb(230, 0, 0) : Rgb(255, 255, 255));
    return state;
}

// Red, however lit or shaded, against white, however shaded (grey).
bool IsRed(const QColor& colour)
{
    return colour.red() > 1.6 * colour.green() + 15 && colour.red() > 1.6 * colour.blue() + 15;
}

// The picture exported from a design, PNG or SVG, as pixels of the given height.
QImage ExportedCord(const PatternState& state, const QString& suffix, int height)
{
    QTemporaryDir dir;
    const QString design = dir.filePath("odd.kumi");
    WritePatternFile(design, state);
    const QString output = dir.filePath("cord." + suffix);
    if (ExportDesign({.output = QFile::encodeName(output),
                      .designPaths = {QFile::encodeName(design)},
                      .picture = {.size = height, .cord = true}})
        != 0)
        return {};
    if (suffix == "png")
        return QImage(output);
    QSvgRenderer svg(output);
    QImage image(ExportedPictureSize(CordViewArea(), height), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    svg.render(&painter);
    return image;
}

QPoint PixelOf(const QImage& image, QPointF point)
{
    const QRect area = CordViewArea();
    const double scale = double(image.height()) / area.height();
    return ((point - area.topLeft()) * scale).toPoint();
}

struct Place {
    int row;
    int halfColumn;
};

// The stitches (where row + half-column is even) of a view's half-columns
// within 'fromMiddle' of its middle one (4 on the front, 13 on the back), in
// rows 0..rows - 1.
std::vector<Place> PlacesInView(CordSide side, int fromMiddle, int rows)
{
    const int middle = side == CordSide::Front ? 4 : 13;
    std::vector<Place> places;
    for (int row = 0; row < rows; ++row)
        for (int halfColumn = middle - fromMiddle; halfColumn <= middle + fromMiddle; ++halfColumn)
            if ((row + halfColumn) % 2 == 0)
                places.push_back({row, halfColumn});
    return places;
}

// Those each view shows whole: the middle seven of its nine half-columns, in
// the rows that the helix keeps within one repeat on every half-column.
std::vector<Place> PlacesWellInView(CordSide side)
{
    return PlacesInView(side, 3, CordRepeatRows - 1);
}

}  // namespace

class TestCordView : public QObject {
    Q_OBJECT

private slots:
    void viewsShowTheSimulatedStitches_data();
    void viewsShowTheSimulatedStitches();
    void backShowsWhatTheFrontNeverDoes();
};

void TestCordView::viewsShowTheSimulatedStitches_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("oddThread");
    QTest::newRow("png, thread 1") << "png" << 1;
    QTest::newRow("png, thread 10") << "png" << 10;
    QTest::newRow("svg, thread 6") << "svg" << 6;
}

// At every height both views show the odd thread at exactly the places of its
// stitches in the simulated braid, and nowhere else.
void TestCordView::viewsShowTheSimulatedStitches()
{
    QFETCH(QString, suffix);
    QFETCH(int, oddThread);
    const QImage image = ExportedCord(OneOddThread(oddThread), suffix, 1600);
    QVERIFY(!image.isNull());
    QCOMPARE(image.height(), 1600);
    const CordRound cord;
    for (const CordSide side : {CordSide::Front, CordSide::Back}) {
        int odd = 0;
        for (const auto [row, halfColumn] : PlacesWellInView(side)) {
            const QPoint pixel = PixelOf(image, CordViewStitchCentre(side, row, halfColumn));
            const bool isOdd = cord.ThreadAt(row, halfColumn) == oddThread;
            QVERIFY2(IsRed(image.pixelColor(pixel)) == isOdd,
                     qPrintable(QString("row %1, half-column %2").arg(row).arg(halfColumn)));
            odd += isOdd;
        }
        QVERIFY(odd > 0);  // the odd thread shows on both sides, not only white
    }
}

// The front shows the diagram's nine half-columns and the back the other nine:
// no stitch of the back is one of the front's, and the odd thread shows on the
// back at places the front never has.
void TestCordView::backShowsWhatTheFrontNeverDoes()
{
    const CordRound cord;
    std::set<std::pair<int, int>> front;
    for (const auto [row, halfColumn] : PlacesInView(CordSide::Front, 4, CordRepeatRows + 2)) {
        const Stitch stitch = cord.StitchAt(row, halfColumn);
        front.insert({stitch.step, stitch.column});
    }
    const int oddThread = 3;
    const QImage image = ExportedCord(OneOddThread(oddThread), "png", 1600);
    int oddOnTheBackOnly = 0;
    for (const auto [row, halfColumn] : PlacesWellInView(CordSide::Back)) {
        const Stitch stitch = cord.StitchAt(row, halfColumn);
        QVERIFY(!front.contains({stitch.step, stitch.column}));
        const QPoint pixel = PixelOf(image, CordViewStitchCentre(CordSide::Back, row, halfColumn));
        oddOnTheBackOnly += stitch.thread == oddThread && IsRed(image.pixelColor(pixel));
    }
    QVERIFY(oddOnTheBackOnly > 0);
}

QTEST_MAIN(TestCordView)
#include "tst_cordview.moc"
