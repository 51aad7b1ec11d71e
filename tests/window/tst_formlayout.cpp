// SPDX-License-Identifier: MIT
#include "captionedpanel.h"
#include "diskslots.h"
#include "formfixture.h"
#include "screencolor.h"
#include "shapewidget.h"
#include "textlabel.h"
#include "windowlayout.h"

#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <cmath>

namespace {

QRect WindowBox(const MainWindow& form, const QWidget* control)
{
    return QRect(control->mapTo(form.centralWidget(), QPoint(0, 0)), control->size());
}

// A colour nothing else in the window shows, one for each thread.
TColor MarkerTestColour(int thread) { return 0x010203 * thread + 0x30; }

// The box round the pixels of 'colour' within 'area' of the painted window.
QRectF PaintedBox(const QImage& image, const QRect& area, const QColor& colour)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == colour.rgb())
                box |= QRect(x, y, 1, 1);
    return box;
}

}  // namespace

Q_DECLARE_METATYPE(const DesignShape*)

class TestFormLayout : public QObject {
    Q_OBJECT

private slots:
    void everyBoxIsWhereTheFormPutsIt_data();
    void everyBoxIsWhereTheFormPutsIt();
    void cellsMeetTheirNeighboursInOnePixelLines();
    void markersSitInPairsRoundTheDiskAsOnARealOne();
    void labelsFitTheirTextAndKeepTheirLeftEdge_data();
    void labelsFitTheirTextAndKeepTheirLeftEdge();
    void textsStayApartAndInsideTheirPanels();
    void laterControlsLieOnTop();
    void windowIsFixedWithItsCaption();
    void menuShowsSixCommandsAndTwoSeparators();
    void cellsAndMarkersAreNumberedAsTheirNames_data();
    void cellsAndMarkersAreNumberedAsTheirNames();
};

void TestFormLayout::everyBoxIsWhereTheFormPutsIt_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("box");  // in window (client-area) coordinates

    using namespace windowlayout;
    const auto row = [](const QString& name, const QRect& box) {
        QTest::newRow(qPrintable(name)) << name << box;
    };
    row("Stanok", Box(Layout()["disk"]["box"]));
    row("Image1", Box(Layout()["banner"]));
    row("ActiveColor", Box(Layout()["swatch"]));
    const QJsonObject panels = Layout()["panels"].toObject();
    for (auto panel = panels.begin(); panel != panels.end(); ++panel)
        row(panel.key(), Box(panel.value()));
    // Each cell, from the diagram's rows and columns, worked out by hand.
    for (int n = 1; n <= CellCount; ++n)
        row(QString("Shape%1").arg(n), CellBox(n));
}

void TestFormLayout::everyBoxIsWhereTheFormPutsIt()
{
    QFETCH(QString, name);
    QFETCH(QRect, box);
    FormFixture f;
    QCOMPARE(WindowBox(f.form, f.Find(name)), box);
}

// Rows alternate 5 and 4 cells, so the cell below in the same column is 9
// further on, and the diagonal neighbours below are 4 (left) and 5 (right)
// further on, except at the ends of a row of 5. Together with the boxes above
// this places every cell.
void TestFormLayout::cellsMeetTheirNeighboursInOnePixelLines()
{
    FormFixture f;
    for (int n = 1; n <= CellCount; ++n) {
        const QRect box = f.Cell(n)->geometry();
        QVERIFY2(box.width() == 22 || box.width() == 23, qPrintable(f.Cell(n)->objectName()));
        QVERIFY2(box.height() == 57 || box.height() == 58, qPrintable(f.Cell(n)->objectName()));
        const bool firstOfRowOf5 = n % 9 == 1;
        const bool lastOfRowOf5 = n % 9 == 5;
        if (n + 9 <= CellCount) {
            QCOMPARE(f.Cell(n + 9)->geometry().top(), box.bottom());
            QCOMPARE(f.Cell(n + 9)->geometry().left(), box.left());
        }
        if (n + 5 <= CellCount && !lastOfRowOf5)
            QCOMPARE(f.Cell(n + 5)->geometry().left(), box.right());
        if (n + 4 <= CellCount && !firstOfRowOf5)
            QCOMPARE(f.Cell(n + 4)->geometry().right(), box.left());
    }
}

// A real disk holds the 16 threads in pairs either side of every fourth of its
// 32 marks, 45 degrees apart; thread 1 is the left one of the pair at the top,
// and the rest follow clockwise. Measured on the painted window, each
// marker's middle lies on one ring round the disk's middle, in the direction
// of its slot. The markers were placed by hand on whole pixels, so the ring is
// 7 pixels wide and a direction up to 2.1 degrees off.
void TestFormLayout::markersSitInPairsRoundTheDiskAsOnARealOne()
{
    FormFixture f;
    for (int thread = 1; thread <= ThreadCount; ++thread)
        f.form.State().RecolorThread(thread, MarkerTestColour(thread));
    const QImage window = f.form.centralWidget()->grab().toImage();
    const QRect disk = WindowBox(f.form, f.Find("Stanok"));
    const QRectF painted = PaintedBox(window, disk, ScreenColor(clSkyBlue));
    QVERIFY(!painted.isEmpty());
    const QPointF middle = painted.center();
    QList<double> radii;
    for (int thread = 1; thread <= ThreadCount; ++thread) {
        const QRectF box = PaintedBox(window, disk, ScreenColor(MarkerTestColour(thread)));
        QVERIFY2(!box.isEmpty(), qPrintable(QString("thread %1").arg(thread)));
        const QPointF marker = box.center() - middle;
        radii << std::hypot(marker.x(), marker.y());
        const double degrees = std::atan2(marker.x(), -marker.y()) * 180 / M_PI;
        const int pair = (thread - 1) / 2;
        const double slotDegrees = pair * 45.0 + (thread % 2 == 1 ? -5.625 : 5.625);
        QVERIFY2(std::abs(std::remainder(degrees - slotDegrees, 360.0)) <= 2.5,
                 qPrintable(QString("thread %1 at %2 degrees").arg(thread).arg(degrees)));
    }
    const auto [least, most] = std::minmax_element(radii.begin(), radii.end());
    QVERIFY2(*most - *least <= 8, qPrintable(QString("%1 to %2").arg(*least).arg(*most)));
    QVERIFY(*least > disk.width() / 2 - 40);
    // The slots these are, as the sheet numbers them: slot 1 is right of the top mark.
    QCOMPARE(DiskSlotOfThread(1), 32);
    QCOMPARE(DiskSlotOfThread(2), 1);
    QCOMPARE(DiskSlotOfThread(16), 29);
}

void TestFormLayout::labelsFitTheirTextAndKeepTheirLeftEdge_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<QString>("text");  // empty: the product's settings give it
    const QJsonObject labels = windowlayout::Layout()["labels"].toObject();
    for (auto label = labels.begin(); label != labels.end(); ++label)
        QTest::newRow(qPrintable(label.key()))
            << label.key() << windowlayout::Point(label.value().toObject()["at"])
            << label.value().toObject()["text"].toString();
}

void TestFormLayout::labelsFitTheirTextAndKeepTheirLeftEdge()
{
    QFETCH(QString, name);
    QFETCH(QPoint, topLeft);
    QFETCH(QString, text);
    FormFixture f;
    auto* label = f.Find<TextLabel>(name);
    QCOMPARE(WindowBox(f.form, label).topLeft(), topLeft);
    if (!text.isEmpty())
        QCOMPARE(label->accessibleName(), text);
    // The text's ink, as the font measures it, from the baseline at the label's
    // left edge, fits the label: the ink's box is rounded out to whole pixels,
    // so the last letter's edge may take one column more. The label is no
    // wider than the ink and its last character's advance (a space ends Label3).
    const QFontMetrics metrics(label->font());
    const QRect ink =
        metrics.tightBoundingRect(label->accessibleName()).translated(0, metrics.ascent());
    QVERIFY2(label->rect().adjusted(0, 0, 1, 0).contains(ink),
             qPrintable(QString("ink %1,%2 %3x%4 in %5x%6")
                            .arg(ink.x())
                            .arg(ink.y())
                            .arg(ink.width())
                            .arg(ink.height())
                            .arg(label->width())
                            .arg(label->height())));
    const QChar last = label->accessibleName().back();
    QVERIFY(label->width() <= ink.right() + 1 + metrics.horizontalAdvance(last));
}

// The texts must not run into each other or out of their panels.
void TestFormLayout::textsStayApartAndInsideTheirPanels()
{
    FormFixture f;
    QVERIFY(f.Find("Label3")->geometry().right() < f.Find("Label5")->geometry().left());
    QVERIFY(f.Find("Label5")->geometry().right() < f.Find("GroupBox3")->width());
    QVERIFY(f.Find("Label1")->width() <= 220);
    QVERIFY(f.Find<TextLabel>("Label1")->accessibleName().size() <= 10);
    QVERIFY(f.Find<TextLabel>("Label2")->accessibleName().startsWith("v 1.1"));
}

void TestFormLayout::laterControlsLieOnTop()
{
    FormFixture f;
    QStringList order;
    for (QObject* child : f.form.centralWidget()->children()) {
        if (auto* widget = qobject_cast<QWidget*>(child))
            order << widget->objectName();
    }
    QCOMPARE(order, windowlayout::Strings(windowlayout::Layout()["creationOrder"]));

    QStringList cells;
    for (QObject* child : f.Find("GroupBox1")->children()) {
        if (child->objectName().startsWith("Shape"))
            cells << child->objectName();
    }
    QCOMPARE(cells.mid(0, 4), (QStringList{"Shape1", "Shape10", "Shape11", "Shape12"}));
    QCOMPARE(cells.mid(59), (QStringList{"Shape63", "Shape7", "Shape8", "Shape9"}));

    // Stacking follows creation: shared row 48 belongs to GroupBox2, not GroupBox1.
    QCOMPARE(f.ControlAt({100, 48}), f.Find("GroupBox2"));
    QCOMPARE(f.ControlAt({600, 48}), f.Find("GroupBox5"));  // over Label7's top row
}

void TestFormLayout::windowIsFixedWithItsCaption()
{
    FormFixture f;
    QCOMPARE(f.form.windowTitle(), QString("Составление узора кумихимо из 16 ниток"));
    QCOMPARE(f.form.centralWidget()->size(), QSize(683, 528));
    QCOMPARE(f.form.centralWidget()->mapTo(&f.form, QPoint(0, 0)),
             QPoint(0, f.form.menuBar()->height()));
    QCOMPARE(f.form.minimumSize(), f.form.maximumSize());
    QCOMPARE(f.form.size(), QSize(683, 528 + f.form.menuBar()->height()));
    const Qt::WindowFlags flags = f.form.windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // The icon holds each of its pictures, not just some of them.
    QCOMPARE(f.form.windowIcon().availableSizes(),
             QList<QSize>({QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48)}));
}

void TestFormLayout::menuShowsSixCommandsAndTwoSeparators()
{
    FormFixture f;
    QCOMPARE(f.form.menuBar()->actions().size(), 1);
    auto* menu = f.Find<QMenu>("N1");
    const QJsonObject written = windowlayout::Layout()["menu"].toObject();
    QCOMPARE(menu->title(), written["title"].toString());

    QStringList shown;
    for (QAction* item : menu->actions()) {
        QVERIFY(item->shortcut().isEmpty());
        QVERIFY(!item->text().contains('&'));
        if (!menu->actionGeometry(item).isEmpty())
            shown << (item->isSeparator() ? QString("-") : item->text());
    }
    QCOMPARE(shown, windowlayout::Strings(written["items"]));
}

// The window, the exports and the tests find cells and markers by the numbers in
// the design's layout; the form's names must say the same.
void TestFormLayout::cellsAndMarkersAreNumberedAsTheirNames_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<const DesignShape*>("entry");
    QTest::newRow("cell 1")    << "Shape1"   << &CellShape(1);
    QTest::newRow("cell 20")   << "Shape20"  << &CellShape(20);
    QTest::newRow("cell 25")   << "Shape25"  << &CellShape(25);
    QTest::newRow("cell 63")   << "Shape63"  << &CellShape(63);
    QTest::newRow("marker 1")  << "thread1"  << &MarkerShape(1);
    QTest::newRow("marker 10") << "thread10" << &MarkerShape(10);
    QTest::newRow("marker 16") << "thread16" << &MarkerShape(16);
    QTest::newRow("disk")      << "Stanok"   << &DiskShape();
    // clang-format on
}

void TestFormLayout::cellsAndMarkersAreNumberedAsTheirNames()
{
    QFETCH(QString, name);
    QFETCH(const DesignShape*, entry);
    QCOMPARE(entry->name, name);
    FormFixture f;
    QCOMPARE(f.Find<ShapeWidget>(name)->geometry(), entry->box);  // in its parent
}

QTEST_MAIN(TestFormLayout)
#include "tst_formlayout.moc"
