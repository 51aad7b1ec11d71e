// SPDX-License-Identifier: MIT
#include "formfixture.h"
#include "timage.h"
#include "tlabel.h"

#include <QMenu>

class TestLinksAndExit : public QObject {
    Q_OBJECT

private slots:
    void eachLinkOpensItsAddressOnce_data();
    void eachLinkOpensItsAddressOnce();
    void onlyALeftClickInsideOpens_data();
    void onlyALeftClickInsideOpens();
    void linkLabelsTurnBlueUnderThePointer_data();
    void linkLabelsTurnBlueUnderThePointer();
    void linkControlsShowTheHandPointer();
    void exitClosesWithoutAsking();
};

void TestLinksAndExit::eachLinkOpensItsAddressOnce_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("address");
    QTest::newRow("Label1: home page") << "Label1" << "http://kumi.test";
    QTest::newRow("Label5: forum") << "Label5" << "http://kumi.test/talk/";
    QTest::newRow("Image1: shop") << "Image1" << "http://shop.example/?partner=kumi16&from=banner";
    QTest::newRow("N6: how to braid") << "N6" << "http://kumi.test/how-to-kumihimo.html";
    QTest::newRow("N9: video lesson") << "N9" << "http://kumi.test/kumihimo-video-urok.html";
}

void TestLinksAndExit::eachLinkOpensItsAddressOnce()
{
    QFETCH(QString, control);
    QFETCH(QString, address);
    FormFixture f;
    if (auto* item = f.form.findChild<QAction*>(control)) {
        item->trigger();
    } else {
        QWidget* widget = f.form.findChild<QWidget*>(control);
        const QPoint centre = widget->mapTo(f.form.Client(), widget->rect().center());
        QTest::mouseClick(f.form.windowHandle(), Qt::LeftButton, {}, f.WindowPoint(centre));
    }
    QCOMPARE(f.platform.openedPages.size(), 1);
    QCOMPARE(f.platform.openedPages.first().toString(QUrl::FullyEncoded), address);
    QVERIFY(f.form.isVisible());
}

void TestLinksAndExit::onlyALeftClickInsideOpens_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<int>("opened");
    QTest::newRow("left click") << "left" << 1;
    QTest::newRow("double click opens once") << "double" << 1;
    QTest::newRow("right click") << "right" << 0;
    QTest::newRow("middle click") << "middle" << 0;
    QTest::newRow("left press, release outside") << "leave" << 0;
}

void TestLinksAndExit::onlyALeftClickInsideOpens()
{
    QFETCH(QString, gesture);
    QFETCH(int, opened);
    FormFixture f;
    for (QWidget* link : {static_cast<QWidget*>(f.form.Label1), static_cast<QWidget*>(f.form.Image1)}) {
        f.platform.openedPages.clear();
        QWindow* window = f.form.windowHandle();
        const QPoint inside = f.WindowPoint(link->mapTo(f.form.Client(), link->rect().center()));
        const QPoint outside = f.WindowPoint(link->mapTo(f.form.Client(), QPoint(-3, -3)));
        if (gesture == "left")
            QTest::mouseClick(window, Qt::LeftButton, {}, inside);
        else if (gesture == "double")
            QTest::mouseDClick(window, Qt::LeftButton, {}, inside);
        else if (gesture == "right")
            QTest::mouseClick(window, Qt::RightButton, {}, inside);
        else if (gesture == "middle")
            QTest::mouseClick(window, Qt::MiddleButton, {}, inside);
        else {
            QTest::mousePress(window, Qt::LeftButton, {}, inside);
            QTest::mouseMove(window, outside);
            QTest::mouseRelease(window, Qt::LeftButton, {}, outside);
        }
        QCOMPARE(f.platform.openedPages.size(), opened);
    }
}

void TestLinksAndExit::linkLabelsTurnBlueUnderThePointer_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("Label1") << "Label1";
    QTest::newRow("Label5") << "Label5";
}

void TestLinksAndExit::linkLabelsTurnBlueUnderThePointer()
{
    QFETCH(QString, name);
    FormFixture f;
    auto* label = f.form.findChild<TLabel*>(name);
    QWindow* window = f.form.windowHandle();
    const QPoint inside = f.WindowPoint(label->mapTo(f.form.Client(), label->rect().center()));
    const QPoint outside = f.WindowPoint({231, 300});

    // The pointer comes into the new window from elsewhere.
    QTest::mouseMove(window, outside - QPoint(5, 5));
    QTest::mouseMove(window, outside);
    QCOMPARE(label->FontColor(), clWindowText);
    QTest::mouseMove(window, inside);
    QTRY_COMPARE(label->FontColor(), clBlue);
    QTest::mouseClick(window, Qt::LeftButton, {}, inside);
    QCOMPARE(label->FontColor(), clBlue);
    QTest::mouseMove(window, outside);
    QTRY_COMPARE(label->FontColor(), clWindowText);
    QCOMPARE(f.form.Label3->FontColor(), clWindowText);  // the others never change
}

void TestLinksAndExit::linkControlsShowTheHandPointer()
{
    FormFixture f;
    for (QWidget* link : {static_cast<QWidget*>(f.form.Label1), static_cast<QWidget*>(f.form.Label5),
                          static_cast<QWidget*>(f.form.Image1)})
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(f.form.Label6->cursor().shape(), Qt::ArrowCursor);
}

void TestLinksAndExit::exitClosesWithoutAsking()
{
    FormFixture f;
    f.form.State().RecolorThread(3, 0x00FF00);  // an unsaved change
    f.form.N7->trigger();
    QVERIFY(!f.form.isVisible());
    QVERIFY(f.platform.fileDialogs.isEmpty());
    QVERIFY(f.platform.errorBoxes.isEmpty());
}

QTEST_MAIN(TestLinksAndExit)
#include "tst_linksandexit.moc"
