// SPDX-License-Identifier: MIT
// "kumi16 --catalogue" and "--catalogue-design" as a user runs them: a process
// without a display, read back as a braider would read the pages and files.
#include "diskslots.h"
#include "kumi16run.h"
#include "patternfile.h"
#include "scratchfolder.h"
#include "twocolourdesigns.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <map>
#include <set>

class TestCatalogueCommand : public QObject {
    Q_OBJECT

private slots:
    void catalogueLetsEachEntrySetUpItsDesign();
    void designFileHoldsTheNumberedDesign_data();
    void designFileHoldsTheNumberedDesign();
    void sheetOfAThreeColourDesignNamesNoNumber();
    void numbersOutOfRangeAreUsageErrors();
    void unwritableOutFailsWithStatusOne_data();
    void unwritableOutFailsWithStatusOne();
};

namespace {

QString PdfText(const QString& pdftotext, const QString& pdf)
{
    QProcess process;
    process.start(pdftotext, {"-raw", pdf, "-"});  // in the order drawn
    process.waitForFinished(120000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

int ThreadInSlot(int slot)
{
    for (int thread = 1; thread <= ThreadCount; ++thread)
        if (DiskSlotOfThread(thread) == slot)
            return thread;
    return 0;
}

// The threads whose colour differs from thread 1's, or none when the design
// has not exactly two thread colours.
std::optional<ThreadMask> TwoColourMask(const PatternState& state)
{
    std::set<TColor> colours;
    ThreadMask mask = 0;
    for (int thread = 1; thread <= ThreadCount; ++thread) {
        colours.insert(state.ThreadColor(thread));
        if (state.ThreadColor(thread) != state.ThreadColor(1))
            mask |= ThreadBit(thread);
    }
    if (colours.size() != 2)
        return std::nullopt;
    return mask;
}

}  // namespace

// Every entry read off the pages, in the language of the locale (English
// here): "no. N", then the 16 slots in use, those of the second colour first.
// The second colour's slots alone, as a braider sets them up, make design N,
// and the first colour's are the other 16 in use; each group's header counts
// its entries; the first page gives the starters' numbers.
void TestCatalogueCommand::catalogueLetsEachEntrySetUpItsDesign()
{
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    ScratchFolder dir;
    QCOMPARE(RunKumi16({"--catalogue", "catalogue.pdf"}, dir.path()).status, 0);
    const QString text = PdfText(pdftotext, dir.filePath("catalogue.pdf"));
    const TwoColourCatalogue& catalogue = TwoColourCatalogue::OfRoundBraid();
    QVERIFY(!text.contains(QRegularExpression("\\p{Cyrillic}")));

    const QRegularExpression item("Threads of the second colour: (\\d+) — designs: (\\d+)"
                                  "|no\\. (\\d+)\\s+((?:\\d+,?\\s+){15}\\d+)");
    std::set<int> numbers;
    std::map<int, int> perGroup;
    std::map<int, int> headerCounts;
    std::set<int> allSlots;
    for (int thread = 1; thread <= ThreadCount; ++thread)
        allSlots.insert(DiskSlotOfThread(thread));
    int group = 0;
    for (const auto& match : item.globalMatch(text)) {
        if (!match.captured(1).isEmpty()) {
            group = match.captured(1).toInt();
            headerCounts[group] = match.captured(2).toInt();
            continue;
        }
        const int number = match.captured(3).toInt();
        const QStringList slotTexts =
            match.captured(4).split(QRegularExpression("[,\\s]+"), Qt::SkipEmptyParts);
        ThreadMask mask = 0;
        std::set<int> listed;
        for (int i = 0; i < slotTexts.size(); ++i) {
            listed.insert(slotTexts[i].toInt());
            if (i < group)
                mask |= ThreadBit(ThreadInSlot(slotTexts[i].toInt()));
        }
        QCOMPARE(listed, allSlots);
        QCOMPARE(catalogue.NumberOf(mask), std::optional<int>(number));
        QCOMPARE(SecondColourCount(mask), group);
        QVERIFY2(numbers.insert(number).second, qPrintable(QString::number(number)));
        ++perGroup[group];
    }
    QCOMPARE(int(numbers.size()), catalogue.Count());
    QCOMPARE(headerCounts, perGroup);
    QCOMPARE(int(headerCounts.size()), 8);
    QVERIFY2(text.contains("Spiral (spiral.kumi): entry "), qPrintable(text.left(3000)));
}

void TestCatalogueCommand::designFileHoldsTheNumberedDesign_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("colours");
    QTest::newRow("first") << 1 << QStringList();
    QTest::newRow("last of a group") << 9 << QStringList();
    QTest::newRow("one of many") << 417 << QStringList{"--colours", "#aa0000,#00aa00"};
    QTest::newRow("last") << 1161 << QStringList();
}

// The file's cells take their threads' colours, and its two thread colours
// make the design of that number. From --catalogue-design to the set-up sheet:
// the sheet names the number the design was written under.
void TestCatalogueCommand::designFileHoldsTheNumberedDesign()
{
    QFETCH(int, number);
    QFETCH(QStringList, colours);
    ScratchFolder dir;
    QCOMPARE(
        RunKumi16(QStringList{"--catalogue-design", QString::number(number), "out.kumi"} + colours,
                  dir.path())
            .status,
        0);
    const DesignRead read = ReadDesign(dir.filePath("out.kumi"));
    QVERIFY(read.HoldsDesign());
    QCOMPARE(read.unreadable, UnreadableValues());
    const PatternState& state = read.design;
    for (int cell = 1; cell <= CellCount; ++cell)
        QCOMPARE(state.CellColor(cell), state.ThreadColor(ThreadMap[cell]));
    const std::optional<ThreadMask> mask = TwoColourMask(state);
    QVERIFY(mask.has_value());
    QCOMPARE(TwoColourCatalogue::OfRoundBraid().NumberOf(*mask), std::optional<int>(number));
    if (!colours.isEmpty())
        QCOMPARE(state.ThreadColor(1), TColor(0x0000aa));  // #aa0000 as 0x00BBGGRR

    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed: the sheet is not read");
    QCOMPARE(RunKumi16({"--export", "sheet.pdf", "out.kumi", "--lang", "ru"}, dir.path()).status,
             0);
    const QString sheet = PdfText(pdftotext, dir.filePath("sheet.pdf")).simplified();
    QVERIFY2(
        sheet.contains(QString("двухцветный узор № %1 из 1161").arg(number))
            && sheet.contains(
                QString("Каталог двухцветных узоров: узор № %1, в тех же прорезях.").arg(number)),
        qPrintable(sheet));
}

// A catalogue design given a third colour is none of the catalogue's: its sheet
// names no number.
void TestCatalogueCommand::sheetOfAThreeColourDesignNamesNoNumber()
{
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    ScratchFolder dir;
    QCOMPARE(RunKumi16({"--catalogue-design", "417", "d.kumi"}, dir.path()).status, 0);
    QFile design(dir.filePath("d.kumi"));
    QVERIFY(design.open(QIODevice::ReadOnly));
    QByteArray bytes = design.readAll();
    design.close();
    const QString third = QString::fromLatin1(bytes).replace(
        QRegularExpression("Thread-5=-?\\d+"), "Thread-5=255");  // red, neither of the two
    QVERIFY(third != QString::fromLatin1(bytes));
    QVERIFY(design.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(design.write(third.toLatin1()) > 0);
    design.close();
    QCOMPARE(RunKumi16({"--export", "three.pdf", "d.kumi", "--lang", "ru"}, dir.path()).status, 0);
    QVERIFY(!PdfText(pdftotext, dir.filePath("three.pdf")).contains("двухцветный узор"));
}

void TestCatalogueCommand::numbersOutOfRangeAreUsageErrors()
{
    ScratchFolder dir;
    for (const char* number : {"0", "1162"}) {
        const Run run =
            RunKumi16({"--catalogue-design", number, "d.kumi", "--lang", "en"}, dir.path());
        QCOMPARE(run.status, 2);
        QVERIFY2(run.stderrText.contains("from 1 to 1161"), qPrintable(run.stderrText));
    }
    QVERIFY(!QFile::exists(dir.filePath("d.kumi")));
}

void TestCatalogueCommand::unwritableOutFailsWithStatusOne_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("catalogue") << QStringList{"--catalogue", "missing/catalogue.pdf"};
    QTest::newRow("design") << QStringList{"--catalogue-design", "5", "missing/d.kumi"};
}

// OUT in a folder that is not there: one line that names OUT, status 1.
void TestCatalogueCommand::unwritableOutFailsWithStatusOne()
{
    QFETCH(QStringList, arguments);
    ScratchFolder dir;
    const Run run = RunKumi16(arguments, dir.path());
    QCOMPARE(run.status, 1);
    QVERIFY2(run.stderrText.startsWith("kumi16: cannot write '" + arguments.last() + "': "),
             qPrintable(run.stderrText));
    QCOMPARE(run.stderrText.count('\n'), 1);
}

QTEST_APPLESS_MAIN(TestCatalogueCommand)
#include "tst_cataloguecommand.moc"
