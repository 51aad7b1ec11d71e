// SPDX-License-Identifier: MIT
#include "fontdef.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QTest>

class TestFontDef : public QObject {
    Q_OBJECT

private slots:
    void cellHeightGivesTheLargestSizeThatFits_data();
    void cellHeightGivesTheLargestSizeThatFits();
};

void TestFontDef::cellHeightGivesTheLargestSizeThatFits_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("cellHeight");
    // Heights where the first size tried is the answer, is too large, or too small,
    // on faces whose lines are short (Liberation), tall (DejaVu) and monospaced.
    for (const char* face : {"Tahoma", "DejaVu Sans", "Courier New"}) {
        for (bool bold : {false, true}) {
            for (int cellHeight : {1, 2, 6, 9, 15, 16, 23, 40, 72}) {
                QTest::addRow("%s%s %d", face, bold ? " bold" : "", cellHeight)
                    << QString(face) << bold << cellHeight;
            }
        }
    }
}

void TestFontDef::cellHeightGivesTheLargestSizeThatFits()
{
    QFETCH(QString, face);
    QFETCH(bool, bold);
    QFETCH(int, cellHeight);
    const QByteArray name = face.toUtf8();
    QFont font = MakeFont({name.constData(), cellHeight, bold});

    const int pixelSize = font.pixelSize();
    QVERIFY(pixelSize >= 1 && pixelSize <= cellHeight);
    if (pixelSize > 1)
        QVERIFY2(QFontMetrics(font).height() <= cellHeight, "the line is taller than the cell");
    if (pixelSize < cellHeight) {
        font.setPixelSize(pixelSize + 1);
        QVERIFY2(QFontMetrics(font).height() > cellHeight, "a larger size would still fit");
    }
}

QTEST_MAIN(TestFontDef)
#include "tst_fontdef.moc"
