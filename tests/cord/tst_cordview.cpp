// SPDX-License-Identifier: MIT
#include "cordsurface.h"
#include "cordunrolled.h"
#include "cordview.h"
#include "designexport.h"
#include "language.h"
#include "patternfile.h"
#include "picturesize.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

Q_DECLARE_METATYPE(Twist)
Q_DECLARE_METATYPE(Lean)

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

// The --cord picture exported from a design, PNG or SVG: as pixels of the
// given height, and the file's bytes.
struct ExportedCord {
    QImage image;
    QByteArray bytes;
};

ExportedCord Export(const PatternState& state, const QString& suffix, int height, Twist twist)
{
    QTemporaryDir dir;
    const QString design = dir.filePath("odd.kumi");
    WritePatternFile(design, state);
    const QString output = dir.filePath("cord." + suffix);
    if (ExportDesign({.output = QFile::encodeName(output),
                      .designPaths = {QFile::encodeName(design)},
                      .picture = {.size = height, .cord = true, .twist = twist}})
        != 0)
        return {};
    QFile file(output);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (suffix == "png")
        return {QImage::fromData(bytes), bytes};
    QSvgRenderer svg(bytes);
    QImage image(ExportedPictureSize(CordViewArea(), height), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    svg.render(&painter);
    return {image, bytes};
}

QPoint PixelOf(const QImage& image, QPointF point)
{
    const QRect area = CordViewArea();
    const double scale = double(image.height()) / area.height();
    return ((point - area.topLeft()) * scale).toPoint();
}

// Well inside a view, where no neighbour's edge or the cord's fading end can
// be taken for the stitch: within an eighth of a turn of the view's middle
// and above the last two rounds.
bool WellInView(CordSide side, const Stitch& stitch, Twist twist)
{
    const std::optional<QPointF> centre = CordViewStitchCentre(side, stitch, twist);
    const QRectF box = CordViewBox(side);
    return centre && std::abs(centre->x() - box.center().x()) < box.width() / 2 * 0.7
           && stitch.step >= 2 * CordSurface::MovesPerRound;
}

}  // namespace

class TestCordView : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { UseLanguage(Language::Russian); }
    void viewsShowTheSimulatedStitches_data();
    void viewsShowTheSimulatedStitches();
    void sViewsAreTheMirrorOfZ();
    void stitchesLeanAsTheyLie_data();
    void stitchesLeanAsTheyLie();
    void diskEndIsNamed_data();
    void diskEndIsNamed();
};

void TestCordView::viewsShowTheSimulatedStitches_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("oddThread");
    QTest::addColumn<Twist>("twist");
    QTest::newRow("png, thread 1, Z") << "png" << 1 << Twist::Z;
    QTest::newRow("png, thread 10, S") << "png" << 10 << Twist::S;
    QTest::newRow("svg, thread 6, Z") << "svg" << 6 << Twist::Z;
}

// Over the whole repeat both views show the odd thread at exactly the places
// of its stitches in the simulated braid, and nowhere else.
void TestCordView::viewsShowTheSimulatedStitches()
{
    QFETCH(QString, suffix);
    QFETCH(int, oddThread);
    QFETCH(Twist, twist);
    const QImage image = Export(OneOddThread(oddThread), suffix, 1600, twist).image;
    QVERIFY(!image.isNull());
    QCOMPARE(image.height(), 1600);
    for (const CordSide side : {CordSide::Front, CordSide::Back}) {
        int odd = 0;
        for (const Stitch& stitch : CordSurface::Repeat(twist).Stitches()) {
            if (!WellInView(side, stitch, twist))
                continue;
            const QPoint pixel = PixelOf(image, *CordViewStitchCentre(side, stitch, twist));
            const bool isOdd = stitch.thread == oddThread;
            QVERIFY2(IsRed(image.pixelColor(pixel)) == isOdd,
                     qPrintable(QString("step %1, angle %2").arg(stitch.step).arg(stitch.angle)));
            odd += isOdd;
        }
        QVERIFY(odd > 0);  // the odd thread shows on both sides, not only white
    }
}

// Braided with the mirror moves, each stitch lies where the Z stitch of the
// same move lies mirrored across the view's middle, at the same height: the
// front faces the angle the mirror keeps, the back too.
void TestCordView::sViewsAreTheMirrorOfZ()
{
    const BraidSimulation& z = CordSurface::Repeat(Twist::Z);
    const BraidSimulation& s = CordSurface::Repeat(Twist::S);
    QCOMPARE(s.Stitches().size(), z.Stitches().size());
    int compared = 0;
    for (const CordSide side : {CordSide::Front, CordSide::Back}) {
        const double middle = CordViewBox(side).center().x();
        for (std::size_t i = 0; i < z.Stitches().size(); ++i) {
            const std::optional<QPointF> zCentre =
                CordViewStitchCentre(side, z.Stitches()[i], Twist::Z);
            const std::optional<QPointF> sCentre =
                CordViewStitchCentre(side, s.Stitches()[i], Twist::S);
            QCOMPARE(bool(sCentre), bool(zCentre));
            if (!zCentre)
                continue;
            QVERIFY(std::abs(sCentre->x() - (2 * middle - zCentre->x())) < 1e-9);
            QCOMPARE(sCentre->y(), zCentre->y());
            ++compared;
        }
    }
    QVERIFY(compared > int(z.Stitches().size()) / 2);
}

void TestCordView::stitchesLeanAsTheyLie_data()
{
    QTest::addColumn<Lean>("lean");
    QTest::addColumn<bool>("topIsLeft");
    QTest::newRow("up to the left") << Lean::UpToTheLeft << true;
    QTest::newRow("up to the right") << Lean::UpToTheRight << false;
}

// A stitch's grain rises to the side it leans to: its highest point (the
// least y) lies on that side of its lowest.
void TestCordView::stitchesLeanAsTheyLie()
{
    QFETCH(Lean, lean);
    QFETCH(bool, topIsLeft);
    const QPainterPath grain = CordSurface::StitchOutline({0, 0}, lean);
    QPointF top(0, 1e9);
    QPointF bottom(0, -1e9);
    for (int i = 0; i < grain.elementCount(); ++i) {
        const QPointF point = grain.elementAt(i);
        if (point.y() < top.y())
            top = point;
        if (point.y() > bottom.y())
            bottom = point;
    }
    QCOMPARE(top.x() < bottom.x(), topIsLeft);
    QVERIFY(std::abs(top.x() - bottom.x()) > CordSurface::SlotWidth);
}

void TestCordView::diskEndIsNamed_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("words");
    QTest::newRow("ru") << Language::Russian << QString::fromUtf8("у диска");
    QTest::newRow("en") << Language::English << QString("at the disk");
}

// The picture says in words which end hangs from the disk.
void TestCordView::diskEndIsNamed()
{
    QFETCH(Language, language);
    QFETCH(QString, words);
    UseLanguage(language);
    const QByteArray svg = Export(OneOddThread(1), "svg", 800, Twist::Z).bytes;
    QVERIFY(!svg.isEmpty());
    QVERIFY2(QString::fromUtf8(svg).contains(words), qPrintable(words));
}

QTEST_MAIN(TestCordView)
#include "tst_cordview.moc"
