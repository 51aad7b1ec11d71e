// SPDX-License-Identifier: MIT
#include "yarncolours.h"

#include <QTest>

class TestYarnColours : public QObject {
    Q_OBJECT

private slots:
    void convertsToLabAsTheStudyDoes_data();
    void convertsToLabAsTheStudyDoes();
    void differenceAgreesWithPublishedPairs_data();
    void differenceAgreesWithPublishedPairs();
};

// The colour naming study publishes each prototype both as sRGB, to a whole
// step, and in its CIELAB (D50 white, Bradford adaptation): the prototypes
// mean what the study meant only where colours convert the same way.
void TestYarnColours::convertsToLabAsTheStudyDoes_data()
{
    // clang-format off
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<double>("l"); QTest::addColumn<double>("a"); QTest::addColumn<double>("b");
    // Nodes of the study's 2×2 maps (model/colorSOMPatches.json of
    // uwdata/color-naming-in-different-languages).
    QTest::newRow("en blue")    << QColor(64, 123, 222)  << 51.48 << 6.60   << -57.66;
    QTest::newRow("en red")     << QColor(223, 41, 65)   << 49.95 << 68.63  << 34.93;
    QTest::newRow("en pink")    << QColor(225, 156, 175) << 71.76 << 28.34  << 1.11;
    QTest::newRow("en green")   << QColor(109, 167, 54)  << 62.68 << -33.42 << 49.56;
    QTest::newRow("en black")   << QColor(38, 50, 27)    << 19.06 << -9.13  << 12.95;
    QTest::newRow("ru голубой") << QColor(104, 189, 232) << 72.62 << -17.80 << -30.05;
    // The ends of the scale, exactly.
    QTest::newRow("white")      << QColor(255, 255, 255) << 100.0 << 0.0    << 0.0;
    QTest::newRow("black")      << QColor(0, 0, 0)       << 0.0   << 0.0    << 0.0;
    // clang-format on
}

void TestYarnColours::convertsToLabAsTheStudyDoes()
{
    QFETCH(QColor, colour);
    QFETCH(double, l);
    QFETCH(double, a);
    QFETCH(double, b);
    // The sRGB of a node is rounded to whole steps; one step moves L*a*b* by
    // less than 0.6 anywhere in the study's data.
    constexpr double WholeStep = 0.6;
    const LabColour lab = LabOf(colour);
    QVERIFY2(qAbs(lab.l - l) < WholeStep && qAbs(lab.a - a) < WholeStep
                 && qAbs(lab.b - b) < WholeStep,
             qPrintable(QString("%1, %2, %3").arg(lab.l).arg(lab.a).arg(lab.b)));
}

void TestYarnColours::differenceAgreesWithPublishedPairs_data()
{
    // Pairs from the test data G. Sharma, W. Wu and E. N. Dalal published with
    // their notes on CIEDE2000 (2005): hue near blue, a grey and a colour, hue
    // angles either side of 0, large differences.
    // clang-format off
    QTest::addColumn<double>("l1"); QTest::addColumn<double>("a1"); QTest::addColumn<double>("b1");
    QTest::addColumn<double>("l2"); QTest::addColumn<double>("a2"); QTest::addColumn<double>("b2");
    QTest::addColumn<double>("expected");
    QTest::newRow("1")  << 50.0 << 2.6772 << -79.7751 << 50.0 << 0.0 << -82.7485 << 2.0425;
    QTest::newRow("7")  << 50.0 << 0.0 << 0.0 << 50.0 << -1.0 << 2.0 << 2.3669;
    QTest::newRow("17") << 50.0 << 2.5 << 0.0 << 73.0 << 25.0 << -18.0 << 27.1492;
    QTest::newRow("18") << 50.0 << 2.5 << 0.0 << 61.0 << -5.0 << 29.0 << 22.8977;
    QTest::newRow("25") << 60.2574 << -34.0099 << 36.2677 << 60.4626 << -34.1751 << 39.4387
                        << 1.2644;
    // clang-format on
}

void TestYarnColours::differenceAgreesWithPublishedPairs()
{
    QFETCH(double, l1);
    QFETCH(double, a1);
    QFETCH(double, b1);
    QFETCH(double, l2);
    QFETCH(double, a2);
    QFETCH(double, b2);
    QFETCH(double, expected);
    QVERIFY(qAbs(ColourDifference({l1, a1, b1}, {l2, a2, b2}) - expected) < 0.0001);
    QVERIFY(qAbs(ColourDifference({l2, a2, b2}, {l1, a1, b1}) - expected) < 0.0001);
    QCOMPARE(ColourDifference({l1, a1, b1}, {l1, a1, b1}), 0.0);
}

QTEST_GUILESS_MAIN(TestYarnColours)
#include "tst_yarncolours.moc"
