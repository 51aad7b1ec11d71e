// SPDX-License-Identifier: MIT
#include "numberlist.h"

#include <QTest>

class TestNumberList : public QObject {
    Q_OBJECT

private slots:
    void listsNumbers_data();
    void listsNumbers();
};

void TestNumberList::listsNumbers_data()
{
    // clang-format off
    QTest::addColumn<std::vector<int>>("numbers");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one") << std::vector<int>{7} << "7";
    QTest::newRow("two in a row stay apart") << std::vector<int>{1, 2} << "1, 2";
    QTest::newRow("three in a row") << std::vector<int>{3, 4, 5} << "3–5";
    QTest::newRow("runs and single ones") << std::vector<int>{1, 2, 4, 5, 6, 7, 9, 16}
                                          << "1, 2, 4–7, 9, 16";
    QTest::newRow("all") << std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}
                         << "1–16";
    // clang-format on
}

void TestNumberList::listsNumbers()
{
    QFETCH(std::vector<int>, numbers);
    QFETCH(QString, expected);
    QCOMPARE(NumberList(numbers), expected);
}

QTEST_APPLESS_MAIN(TestNumberList)
#include "tst_numberlist.moc"
