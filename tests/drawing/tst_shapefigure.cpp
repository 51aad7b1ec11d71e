// SPDX-License-Identifier: MIT
#include "shapefigure.h"

#include <QTest>

class TestShapeFigure : public QObject {
    Q_OBJECT

private slots:
    void figureInItsBox_data();
    void figureInItsBox();
};

void TestShapeFigure::figureInItsBox_data()
{
    QTest::addColumn<QSize>("box");
    QTest::addColumn<ShapeKind>("kind");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<QRect>("figure");
    QTest::addColumn<int>("corner");

    // clang-format off
    QTest::newRow("disk: circle 419x412") << QSize(419, 412) << ShapeKind::Circle << 1
                                          << QRect(3, 0, 412, 412) << 0;
    QTest::newRow("marker 44x23: odd surplus to the right")
        << QSize(44, 23) << ShapeKind::RoundSquare << 1 << QRect(10, 0, 23, 23) << 5;
    QTest::newRow("marker 44x22") << QSize(44, 22) << ShapeKind::RoundSquare << 1
                                  << QRect(11, 0, 22, 22) << 5;
    QTest::newRow("cell 23x58: whole box") << QSize(23, 58) << ShapeKind::RoundRect << 1
                                           << QRect(0, 0, 23, 58) << 5;
    QTest::newRow("cell 22x57: whole box") << QSize(22, 57) << ShapeKind::RoundRect << 1
                                           << QRect(0, 0, 22, 57) << 5;
    QTest::newRow("swatch 196x22") << QSize(196, 22) << ShapeKind::RoundRect << 1
                                   << QRect(0, 0, 196, 22) << 5;
    QTest::newRow("square below: odd surplus goes down")
        << QSize(10, 15) << ShapeKind::RoundSquare << 1 << QRect(0, 2, 10, 10) << 2;
    QTest::newRow("pen 0 draws like pen 1") << QSize(44, 23) << ShapeKind::RoundSquare << 0
                                            << QRect(10, 0, 23, 23) << 5;
    QTest::newRow("pen 2 moves in and shrinks") << QSize(30, 30) << ShapeKind::RoundRect << 2
                                                << QRect(1, 1, 29, 29) << 7;
    QTest::newRow("pen 3 moves inwards") << QSize(30, 30) << ShapeKind::RoundRect << 3
                                         << QRect(1, 1, 28, 28) << 7;
    // clang-format on
}

void TestShapeFigure::figureInItsBox()
{
    QFETCH(QSize, box);
    QFETCH(ShapeKind, kind);
    QFETCH(int, penWidth);
    QFETCH(QRect, figure);
    QFETCH(int, corner);

    const ShapeFigure result = FigureOf(box, kind, penWidth);
    QCOMPARE(result.rect, figure);
    QCOMPARE(result.cornerEllipse, corner);
}

QTEST_APPLESS_MAIN(TestShapeFigure)
#include "tst_shapefigure.moc"
