// SPDX-License-Identifier: MIT
#include "screencolor.h"

#include <QApplication>
#include <QPalette>
#include <QTest>

class TestScreenColor : public QObject {
    Q_OBJECT

private slots:
    void rgbValues_data();
    void rgbValues();
    void systemColoursWithoutADesktopRole_data();
    void systemColoursWithoutADesktopRole();
    void systemColoursFollowTheDesktopPalette();
};

// A colour of zero or more draws as its three low bytes, and the colour drawn
// is stored back as those bytes alone.
void TestScreenColor::rgbValues_data()
{
    // clang-format off
    QTest::addColumn<int>("value");
    QTest::addColumn<QColor>("expected");
    QTest::addColumn<int>("storedBack");
    QTest::newRow("white") << 16777215 << QColor(255, 255, 255) << 16777215;
    QTest::newRow("red is the low byte") << 0x0000FF << QColor(255, 0, 0) << 0x0000FF;
    QTest::newRow("blue is the third byte") << 16711680 << QColor(0, 0, 255) << 16711680;
    QTest::newRow("sky blue") << 15780518 << QColor(166, 202, 240) << 15780518;
    QTest::newRow("missing-value colour 100") << 100 << QColor(100, 0, 0) << 100;
    QTest::newRow("high byte ignored") << 0x7F123456 << QColor(0x56, 0x34, 0x12) << 0x00123456;
    // clang-format on
}

void TestScreenColor::rgbValues()
{
    QFETCH(int, value);
    QFETCH(QColor, expected);
    QFETCH(int, storedBack);
    QCOMPARE(ScreenColor(value), expected);
    QCOMPARE(ToTColor(expected), storedBack);
}

void TestScreenColor::systemColoursWithoutADesktopRole_data()
{
    // clang-format off
    QTest::addColumn<int>("value");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("28: inactive caption gradient") << -16777188 << QColor(215, 228, 242);
    QTest::newRow("27: active caption gradient") << int(0xFF00001B) << QColor(185, 209, 234);
    QTest::newRow("25 names no colour: black") << int(0xFF000019) << QColor(0, 0, 0);
    QTest::newRow("31 names no colour: black") << int(0xFF00001F) << QColor(0, 0, 0);
    QTest::newRow("-1: 255 names no colour") << -1 << QColor(0, 0, 0);
    QTest::newRow("INT_MIN: number 0, scroll bar") << int(0x80000000) << QColor(200, 200, 200);
    // clang-format on
}

void TestScreenColor::systemColoursWithoutADesktopRole()
{
    QFETCH(int, value);
    QFETCH(QColor, expected);
    QCOMPARE(ScreenColor(value), expected);
}

// Resolved at every call: a changed desktop palette shows at once.
void TestScreenColor::systemColoursFollowTheDesktopPalette()
{
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::WindowText, QColor(1, 2, 3));
    palette.setColor(QPalette::Button, QColor(4, 5, 6));
    QApplication::setPalette(palette);
    QCOMPARE(ScreenColor(clWindowText), QColor(1, 2, 3));
    QCOMPARE(ScreenColor(clButtonFace), QColor(4, 5, 6));

    palette.setColor(QPalette::Button, QColor(7, 8, 9));
    QApplication::setPalette(palette);
    QCOMPARE(ScreenColor(clButtonFace), QColor(7, 8, 9));
}

QTEST_MAIN(TestScreenColor)
#include "tst_screencolor.moc"
