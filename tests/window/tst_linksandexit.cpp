// SPDX-License-Identifier: MIT
#include "formfixture.h"
#include "pixelartpicture.h"
#include "textlabel.h"

#include <QMenu>

#include <functional>

namespace {

// What the user does to one link control of a fixture's window.
using Use = std::function<void(FormFixture&)>;

// A gesture on a control: the window, a point inside the control and one
// outside it, in window coordinates.
using Gesture = std::function<void(QWindow*, QPoint inside, QPoint outside)>;

QPoint CentreOf(const FormFixture& f, const QWidget* control)
{
    // rect().center() is in the control's own coordinates, so it goes first to the central
    // widget's and then, through WindowPoint, to the window's. mapTo needs the control to be a
    // descendant of the central widget.
    return f.WindowPoint(control->mapTo(f.form.centralWidget(), control->rect().center()));
}

Use ChooseMenuItem(const QString& name)
{
    // The name is captured by value because the returned function runs in the test, after the data
    // function that built it has ended.
    return [name](FormFixture& f) { f.MenuItem(name)->trigger(); };
}

Use LeftClickOn(const QString& name)
{
    return [name](FormFixture& f) {
        // The click goes to the window, not to the widget, so Qt's own hit test picks the receiver
        // and a control covered by another would miss it.
        QTest::mouseClick(f.form.windowHandle(), Qt::LeftButton, {}, CentreOf(f, f.Find(name)));
    };
}

Gesture Click(Qt::MouseButton button)
{
    return [button](QWindow* window, QPoint inside, QPoint) {
        QTest::mouseClick(window, button, {}, inside);
    };
}

void DoubleClick(QWindow* window, QPoint inside, QPoint)
{
    QTest::mouseDClick(window, Qt::LeftButton, {}, inside);
}

void PressThenReleaseOutside(QWindow* window, QPoint inside, QPoint outside)
{
    // Qt keeps sending mouse events to the widget that took the press until the button is up, so
    // the control itself gets this release, at a point outside its box.
    QTest::mousePress(window, Qt::LeftButton, {}, inside);
    QTest::mouseMove(window, outside);
    QTest::mouseRelease(window, Qt::LeftButton, {}, outside);
}

}  // namespace

// QTest carries column values as meta types, so both function types are declared here, at global
// scope, where the macro's specialisation has to stand.
Q_DECLARE_METATYPE(Use)
Q_DECLARE_METATYPE(Gesture)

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
    QTest::addColumn<Use>("use");
    QTest::addColumn<QString>("address");
    // clang-format off
    QTest::newRow("Label1: home page") << LeftClickOn("Label1") << "http://kumi.test";
    QTest::newRow("Label5: forum") << LeftClickOn("Label5") << "http://kumi.test/talk/";
    QTest::newRow("Image1: shop")
        << LeftClickOn("Image1") << "http://shop.example/?partner=kumi16&from=banner";
    QTest::newRow("N6: how to braid")
        << ChooseMenuItem("N6") << "http://kumi.test/how-to-kumihimo.html";
    QTest::newRow("N9: video lesson")
        << ChooseMenuItem("N9") << "http://kumi.test/kumihimo-video-urok.html";
    // clang-format on
}

void TestLinksAndExit::eachLinkOpensItsAddressOnce()
{
    QFETCH(Use, use);
    QFETCH(QString, address);
    FormFixture f;
    use(f);
    // The count comes first: a failed QCOMPARE returns from the test, so first() is never called
    // on an empty list.
    QCOMPARE(f.platform.openedPages.size(), 1);
    QCOMPARE(f.platform.openedPages.first().toString(QUrl::FullyEncoded), address);
    QVERIFY(f.form.isVisible());
}

void TestLinksAndExit::onlyALeftClickInsideOpens_data()
{
    // clang-format off
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<int>("opened");
    QTest::newRow("left click") << Click(Qt::LeftButton) << 1;
    // A row value must have exactly the column's type, so the plain function is wrapped in a
    // Gesture; Click already returns one.
    QTest::newRow("double click opens once") << Gesture(DoubleClick) << 1;
    QTest::newRow("right click") << Click(Qt::RightButton) << 0;
    QTest::newRow("middle click") << Click(Qt::MiddleButton) << 0;
    QTest::newRow("left press, release outside") << Gesture(PressThenReleaseOutside) << 0;
    // clang-format on
}

void TestLinksAndExit::onlyALeftClickInsideOpens()
{
    QFETCH(Gesture, gesture);
    QFETCH(int, opened);
    FormFixture f;
    for (QWidget* link : {f.Find("Label1"), f.Find("Image1")}) {
        // Both links share one fixture. Without this the page opened by Label1 would be counted
        // again for Image1, giving 2 where 1 is expected.
        f.platform.openedPages.clear();
        // Three pixels left of and above the control's top left corner.
        const QPoint outside = f.WindowPoint(link->mapTo(f.form.centralWidget(), QPoint(-3, -3)));
        gesture(f.form.windowHandle(), CentreOf(f, link), outside);
        QCOMPARE(f.platform.openedPages.size(), opened);
    }
}

void TestLinksAndExit::linkLabelsTurnBlueUnderThePointer_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::newRow("Label1") << "Label1";
    QTest::newRow("Label5") << "Label5";
    // clang-format on
}

void TestLinksAndExit::linkLabelsTurnBlueUnderThePointer()
{
    QFETCH(QString, name);
    FormFixture f;
    auto* label = f.Find<TextLabel>(name);
    QWindow* window = f.form.windowHandle();
    const QPoint inside = CentreOf(f, label);
    const QPoint outside = f.WindowPoint({231, 300});

    // The pointer comes into the new window from elsewhere.
    QTest::mouseMove(window, outside - QPoint(5, 5));
    QTest::mouseMove(window, outside);
    QVERIFY(TextPaintedIn(label, clWindowText) && !TextPaintedIn(label, clBlue));
    QTest::mouseMove(window, inside);
    // The new colour may be painted only after pending events have run, so this retries instead of
    // checking once.
    QTRY_VERIFY(TextPaintedIn(label, clBlue) && !TextPaintedIn(label, clWindowText));
    QTest::mouseClick(window, Qt::LeftButton, {}, inside);
    // A click must not take the blue away while the pointer stays on the label.
    QVERIFY(TextPaintedIn(label, clBlue));
    QTest::mouseMove(window, outside);
    QTRY_VERIFY(TextPaintedIn(label, clWindowText) && !TextPaintedIn(label, clBlue));
    QVERIFY(TextPaintedIn(f.Find("Label3"), clWindowText));  // the others never change
}

void TestLinksAndExit::linkControlsShowTheHandPointer()
{
    FormFixture f;
    for (const char* link : {"Label1", "Label5", "Image1"})
        QCOMPARE(f.Find(link)->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(f.Find("Label6")->cursor().shape(), Qt::ArrowCursor);
}

void TestLinksAndExit::exitClosesWithoutAsking()
{
    FormFixture f;
    f.form.State().RecolorThread(3, 0x00FF00);  // an unsaved change
    f.MenuItem("N7")->trigger();
    // The window is gone although the change was never saved, and neither kind of dialog checked
    // below was opened on the way.
    QVERIFY(!f.form.isVisible());
    QVERIFY(f.platform.fileDialogs.isEmpty());
    QVERIFY(f.platform.errorBoxes.isEmpty());
}

QTEST_MAIN(TestLinksAndExit)
#include "tst_linksandexit.moc"
