// SPDX-License-Identifier: MIT
#include "captionedpanel.h"
#include "formfixture.h"
#include "screencolor.h"
#include "shapewidget.h"
#include "textlabel.h"

#include <QBackingStore>
#include <QPaintEvent>

namespace {

const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);
const QColor SkyBlue(166, 202, 240);

QImage Render(MainWindow& form) { return form.centralWidget()->grab().toImage(); }

QColor Pixel(const QImage& image, int x, int y) { return QColor(image.pixel(x, y)); }

// Records where each widget of the window was repainted, in client coordinates.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(MainWindow& form) : form_(form)
    {
        for (QWidget* widget : form.centralWidget()->findChildren<QWidget*>())
            widget->installEventFilter(this);
    }
    QRegion painted;
    QSet<QString> widgets;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            auto* widget = static_cast<QWidget*>(watched);
            const QRegion region = static_cast<QPaintEvent*>(event)->region();
            painted += region.translated(widget->mapTo(form_.centralWidget(), QPoint(0, 0)));
            widgets << widget->objectName();
        }
        return false;
    }

private:
    MainWindow& form_;
};

// Paints now whatever the window has waiting to be painted, its first paint
// included, so that a recorder made after it sees only what comes later.
void PaintWhatIsWaiting()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QCoreApplication::processEvents();
}

}  // namespace

class TestFormPainting : public QObject {
    Q_OBJECT

private slots:
    void cellsAreWhiteWithABlackOutline();
    void markerSquareIsCentredWithTheDiskBesideIt();
    void diskHatchIsAlignedToTheClientArea();
    void hatchShowsBetweenTheLettersOfTheSiteName();
    void swatchShowsTheInactiveCaptionGradient();
    void changedThreadRepaintsOnlyItsShapes();
    void recolouredCellKeepsItsBlackBorders();
    void panelFrameRunsThroughTheMiddleOfItsCaption();
    void repaintingControlsLeavesTheWindowAsItWas();
};

void TestFormPainting::cellsAreWhiteWithABlackOutline()
{
    FormFixture f;
    const QImage image = Render(f.form);
    // Shape1 covers (22, 64) .. (44, 121).
    QCOMPARE(Pixel(image, 33, 92), White);
    QCOMPARE(Pixel(image, 33, 64), Black);   // top edge
    QCOMPARE(Pixel(image, 22, 92), Black);   // left edge
    QCOMPARE(Pixel(image, 44, 92), Black);   // right edge, the last column of the box
    QCOMPARE(Pixel(image, 33, 121), Black);  // bottom edge
    QVERIFY(Pixel(image, 22, 64) != Black);  // rounded corner
}

void TestFormPainting::markerSquareIsCentredWithTheDiskBesideIt()
{
    FormFixture f;
    const QImage image = Render(f.form);
    // thread16: box (316, 107) 44 x 22, square from x 327 to 348.
    QCOMPARE(Pixel(image, 327, 118), Black);
    QCOMPARE(Pixel(image, 348, 118), Black);
    QCOMPARE(Pixel(image, 337, 118), White);
    // Beside the square, inside the box, the disk shows: its hatch and its background.
    QSet<QRgb> beside;
    for (int x = 316; x < 327; ++x)
        for (int y = 108; y < 128; ++y)
            beside << image.pixel(x, y);
    QVERIFY(beside.contains(SkyBlue.rgb()));
    QVERIFY(beside.contains(ScreenColor(clButtonFace).rgb()));
    QVERIFY(!beside.contains(White.rgb()));
}

void TestFormPainting::diskHatchIsAlignedToTheClientArea()
{
    FormFixture f;
    const QImage image = Render(f.form);
    // Lines rise to the right: x + y is constant along one, and they repeat every 8 pixels.
    QSet<int> phases;
    int linePixels = 0;
    for (const QPoint corner : {QPoint(380, 170), QPoint(520, 300), QPoint(300, 330)}) {
        for (int y = corner.y(); y < corner.y() + 16; ++y) {
            int perRow = 0;
            for (int x = corner.x(); x < corner.x() + 16; ++x) {
                if (Pixel(image, x, y) == SkyBlue) {
                    phases << (x + y) % 8;
                    ++perRow;
                    ++linePixels;
                }
            }
            QCOMPARE(perRow, 2);
        }
    }
    QCOMPARE(phases.size(), 1);
    QVERIFY(linePixels > 0);
}

void TestFormPainting::hatchShowsBetweenTheLettersOfTheSiteName()
{
    FormFixture f;
    const QImage image = Render(f.form);
    // Along some row of the label: text, then the hatch, then text again.
    const QRect box = f.Find("Label1")->geometry();
    bool hatchBetweenLetters = false;
    for (int y = box.top(); y <= box.bottom() && !hatchBetweenLetters; ++y) {
        int seen = 0;  // 1: text, 2: text then hatch
        for (int x = box.left(); x <= box.right() && !hatchBetweenLetters; ++x) {
            const QColor c = Pixel(image, x, y);
            if (c == ScreenColor(clWindowText)) {
                hatchBetweenLetters = seen == 2;
                seen = 1;
            } else if (c == SkyBlue && seen == 1) {
                seen = 2;
            }
        }
    }
    QVERIFY2(hatchBetweenLetters, "no hatch shows between the letters of the site name");
}

void TestFormPainting::swatchShowsTheInactiveCaptionGradient()
{
    FormFixture f;
    const QImage image = Render(f.form);
    QCOMPARE(Pixel(image, 120, 31), QColor(215, 228, 242));
    QCOMPARE(Pixel(image, 120, 20), Black);
}

void TestFormPainting::changedThreadRepaintsOnlyItsShapes()
{
    FormFixture f;
    PaintWhatIsWaiting();
    PaintRecorder recorder(f.form);

    f.form.State().RecolorThread(4, 0x0000FF);
    QTRY_VERIFY(recorder.widgets.contains("thread4"));

    QRegion changedBoxes;
    for (ShapeWidget* shape : {f.Marker(4), f.Cell(7), f.Cell(31), f.Cell(47)}) {
        changedBoxes += QRect(shape->mapTo(f.form.centralWidget(), QPoint(0, 0)), shape->size());
        QVERIFY(recorder.widgets.contains(shape->objectName()));
    }
    QCOMPARE(recorder.painted - changedBoxes, QRegion());
    QVERIFY(!recorder.widgets.contains("Shape1"));
}

void TestFormPainting::recolouredCellKeepsItsBlackBorders()
{
    FormFixture f;
    f.form.State().RecolorThread(7, 0x0000FF);  // cells 1, 9, 25, 49
    const QImage image = Render(f.form);
    QCOMPARE(Pixel(image, 33, 92), QColor(255, 0, 0));
    QCOMPARE(Pixel(image, 44, 92), Black);   // shared with Shape6
    QCOMPARE(Pixel(image, 33, 121), Black);  // shared with Shape10
    QCOMPARE(Pixel(image, 55, 120), White);  // Shape6 (thread 6) unchanged
}

void TestFormPainting::panelFrameRunsThroughTheMiddleOfItsCaption()
{
    FormFixture f;
    const QImage image = Render(f.form);
    const QRgb dark = SystemColor(16).rgb();
    auto* panel = f.Find<CaptionedPanel>("GroupBox3");  // (235, 470) 437 x 51
    const QRect caption = panel->CaptionRect().translated(235, 470);
    const int top = 470 + caption.height() / 2;

    QCOMPARE(image.pixel(235 + 300, top), dark);       // top edge, right of the caption
    QCOMPARE(image.pixel(235, 470 + 40), dark);        // left edge on the box
    QCOMPARE(image.pixel(235 + 200, 470 + 49), dark);  // bottom edge, light line below it
    QCOMPARE(image.pixel(235 + 436, 470 + 40), SystemColor(20).rgb());  // right edge, light line
    QCOMPARE(caption.left(), 235 + 8);
    for (int x = caption.left(); x <= caption.right(); ++x)
        QVERIFY2(image.pixel(x, top) != dark, "the frame runs through the caption");
    QCOMPARE(image.pixel(caption.left() - 2, top), dark);
}

void TestFormPainting::repaintingControlsLeavesTheWindowAsItWas()
{
    FormFixture f;
    PaintWhatIsWaiting();
    const auto windowPixels = [&f] {
        return static_cast<QImage*>(f.form.backingStore()->paintDevice())->copy();
    };
    const QImage before = windowPixels();

    // Each repaints what lies behind it too: the panels and the disk.
    PaintRecorder recorder(f.form);
    const QList<ShapeWidget*> shapes = f.form.centralWidget()->findChildren<ShapeWidget*>();
    for (ShapeWidget* shape : shapes)
        shape->update();
    const auto everyShapeRepainted = [&] {
        for (ShapeWidget* shape : shapes)
            if (!recorder.widgets.contains(shape->objectName()))
                return false;
        return true;
    };
    QTRY_VERIFY(everyShapeRepainted());

    QCOMPARE(windowPixels(), before);
}

QTEST_MAIN(TestFormPainting)
#include "tst_formpainting.moc"
