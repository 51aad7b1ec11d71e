/*
 * Checks that a TGroupBox goes on looking like the style's own group box after something it
 * depends on has changed. The test paints a panel, lets it settle, applies one change and paints
 * it again, then compares the result with a QGroupBox built from the panel's current settings. The
 * application palette is shared by the whole process, so it has to be put back before the test
 * ends.
 */
#include "screencolor.h"
#include "tgroupbox.h"

#include <QApplication>
#include <QPalette>
#include <QTest>

namespace {

// Paints the widget alone into a picture of its size.
QImage Painted(QWidget& widget, QColor under)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(under);
    // Empty flags leave out the window background and the children, so the picture holds the
    // widget's own painting over 'under'.
    widget.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// What a panel with these settings must show: the style's group box over
// the button face.
QImage Expected(const TGroupBox& panel)
{
    QGroupBox box(panel.title());
    box.setFont(panel.font());
    box.resize(panel.size());
    box.setEnabled(panel.isEnabled());
    return Painted(box, ScreenColor(clBtnFace));
}

} // namespace

class TestTGroupBox : public QObject {
    Q_OBJECT

private slots:
    void showsWhatTheStyleDrawsAfterAnyChange_data();
    void showsWhatTheStyleDrawsAfterAnyChange();
};

void TestTGroupBox::showsWhatTheStyleDrawsAfterAnyChange_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("none") << "none";
    QTest::newRow("caption") << "caption";
    QTest::newRow("font") << "font";
    QTest::newRow("size") << "size";
    QTest::newRow("disabled") << "disabled";
    QTest::newRow("the desktop's button face") << "button face";
}

void TestTGroupBox::showsWhatTheStyleDrawsAfterAnyChange()
{
    QFETCH(QString, change);
    const QPalette desktop = QApplication::palette();
    TGroupBox panel("Рисунок плетения", nullptr);
    panel.setFont(QFont("DejaVu Sans", 10));
    panel.resize(221, 120);
    const QImage before = Painted(panel, Qt::transparent);
    QCoreApplication::processEvents();  // the panel keeps a picture of itself now
    QCOMPARE(Painted(panel, Qt::transparent), before);

    if (change == "caption") {
        panel.setTitle("Текущий цвет");
    } else if (change == "font") {
        panel.setFont(QFont("DejaVu Sans", 14, QFont::Bold));
    } else if (change == "size") {
        panel.resize(180, 90);
    } else if (change == "disabled") {
        panel.setEnabled(false);
    } else if (change == "button face") {
        QPalette changed = desktop;
        changed.setColor(QPalette::Button, QColor(200, 180, 120));
        QApplication::setPalette(changed);
    }
    const QImage after = Painted(panel, Qt::transparent);
    const QImage expected = Expected(panel);
    // Both pictures must be taken under the changed palette, and it is put back before the
    // comparisons because a failing QCOMPARE returns at once.
    QApplication::setPalette(desktop);

    QCOMPARE(after, expected);
    // Equal pictures are right for "none" alone; otherwise they would mean the change had no
    // visible effect.
    QCOMPARE(after == before, change == "none");
}

QTEST_MAIN(TestTGroupBox)
#include "tst_tgroupbox.moc"
