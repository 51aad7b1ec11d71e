// SPDX-License-Identifier: MIT
#include "yarncolours.h"

#include <QTest>

class TestYarnColours : public QObject {
    Q_OBJECT

private slots:
    void convertsToLab();
    void differenceAgreesWithPublishedPairs_data();
    void differenceAgreesWithPublishedPairs();
    void namesTheNearestYarn_data();
    void namesTheNearestYarn();
};

void TestYarnColours::convertsToLab()
{
    const auto near = [](LabColour lab, LabColour expected) {
        return qAbs(lab.l - expected.l) < 0.01 && qAbs(lab.a - expected.a) < 0.01
               && qAbs(lab.b - expected.b) < 0.01;
    };
    QVERIFY(near(LabOf(Qt::white), {100, 0, 0}));
    QVERIFY(near(LabOf(Qt::black), {0, 0, 0}));
    QVERIFY(near(LabOf(QColor(255, 0, 0)), {53.24, 80.09, 67.20}));
    QVERIFY(near(LabOf(QColor(0, 0, 255)), {32.30, 79.19, -107.86}));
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

void TestYarnColours::namesTheNearestYarn_data()
{
    // clang-format off
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("name");
    QTest::newRow("what cannot be read") << QColor(100, 0, 0) << "тёмно-красный";
    QTest::newRow("white")         << QColor(255, 255, 255) << "белый";
    QTest::newRow("black")         << QColor(0, 0, 0)       << "чёрный";
    QTest::newRow("gold")          << QColor(238, 176, 36)  << "золотистый";
    QTest::newRow("crimson")       << QColor(192, 32, 48)   << "красный";
    QTest::newRow("navy")          << QColor(30, 58, 122)   << "тёмно-синий";
    QTest::newRow("pure green")    << QColor(0, 255, 0)     << "салатовый";
    QTest::newRow("teal")          << QColor(0, 128, 128)   << "цвет морской волны";
    QTest::newRow("window's grey") << QColor(240, 240, 240) << "белый";
    // clang-format on
}

void TestYarnColours::namesTheNearestYarn()
{
    QFETCH(QColor, colour);
    QFETCH(QString, name);
    QCOMPARE(NearestYarn(colour).name, name);
}

QTEST_GUILESS_MAIN(TestYarnColours)
#include "tst_yarncolours.moc"
