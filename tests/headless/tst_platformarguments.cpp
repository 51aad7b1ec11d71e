// SPDX-License-Identifier: MIT
#include "platformarguments.h"

#include <QTest>

class TestPlatformArguments : public QObject {
    Q_OBJECT

private slots:
    void givesQtTheProgramAndThePlatformChosen_data();
    void givesQtTheProgramAndThePlatformChosen();
};

void TestPlatformArguments::givesQtTheProgramAndThePlatformChosen_data()
{
    QTest::addColumn<QByteArray>("platform");  // null: none chosen
    QTest::addColumn<QByteArrayList>("expected");
    // clang-format off
    QTest::newRow("none chosen") << QByteArray()            << QByteArrayList{"kumi16"};
    QTest::newRow("offscreen")   << QByteArray("offscreen") << QByteArrayList{"kumi16", "-platform", "offscreen"};
    QTest::newRow("xcb")         << QByteArray("xcb")       << QByteArrayList{"kumi16", "-platform", "xcb"};
    // clang-format on
}

// Qt reads exactly Count() values, and one past them is null, as in main's argv.
void TestPlatformArguments::givesQtTheProgramAndThePlatformChosen()
{
    QFETCH(QByteArray, platform);
    QFETCH(QByteArrayList, expected);
    char program[] = "kumi16";
    PlatformArguments arguments(program, platform.isNull() ? nullptr : platform.constData());
    QByteArrayList given;
    for (int n = 0; n < arguments.Count(); ++n)
        given << QByteArray(arguments.Values()[n]);
    QCOMPARE(given, expected);
    QCOMPARE(arguments.Values()[arguments.Count()], nullptr);
    QCOMPARE(arguments.Values()[0], program);
}

QTEST_APPLESS_MAIN(TestPlatformArguments)
#include "tst_platformarguments.moc"
