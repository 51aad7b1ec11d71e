// SPDX-License-Identifier: MIT
#include "colourlegend.h"
#include "cordlattice.h"
#include "cordstrip.h"
#include "cordsurface.h"
#include "cordunrolled.h"
#include "designexport.h"
#include "designpicture.h"
#include "diskslots.h"
#include "gallerydesigns.h"
#include "language.h"
#include "nativepath.h"
#include "patternfile.h"
#include "scratchfolder.h"
#include "screencolor.h"
#include "sheetlayout.h"
#include "sheetmoves.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryFile>
#include <QTest>
#include <QXmlStreamReader>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <cmath>
#include <cstdio>

Q_DECLARE_METATYPE(Language)
Q_DECLARE_METATYPE(Twist)

namespace {

TColor Rgb(int r, int g, int b) { return r | g << 8 | b << 16; }

// Every thread's cells in a colour of their own and its marker in another, as
// a loaded file may have it, so that no shape can pass for another.
TColor CellColourOf(int thread) { return Rgb(thread * 15, 250 - thread * 12, 40 + thread * 11); }
TColor MarkerColourOf(int thread) { return Rgb(250 - thread * 13, thread * 14, 90); }

// Each thread and its cells in a colour of their own, as a design made in the window is.
PatternState ThreadsInColoursOfTheirOwn()
{
    PatternState state;
    for (int t = 1; t <= ThreadCount; ++t)
        state.RecolorThread(t, MarkerColourOf(t));
    return state;
}

PatternState ThreadsToldApart()
{
    PatternState state;
    for (int t = 1; t <= ThreadCount; ++t) {
        state.RecolorThread(t, CellColourOf(t));
        state.SetThreadColor(t, MarkerColourOf(t));
    }
    return state;
}

// A client-area point as a pixel of a picture whose longer side is 'side'.
QPoint PicturePixel(QPointF client, int side)
{
    const QRect area = DesignPictureArea();
    const double scale = double(side) / area.width();
    return ((client - area.topLeft()) * scale).toPoint();
}

// The colour of a picture at the centre of a shape's figure in the window.
QColor ColourAtCentre(const QImage& picture, const QRect& figure)
{
    return picture.pixelColor(PicturePixel(QRectF(figure).center(), picture.width()));
}

// A folder with the design file in it; exports go beside it.
struct ExportFixture {
    ScratchFolder dir;
    QString design = dir.filePath("pattern.kumi");

    explicit ExportFixture(const PatternState& state = ThreadsToldApart())
    {
        WritePatternFile(design, state);
    }

    int Export(const QString& output, std::optional<int> size = std::nullopt) const
    {
        return ExportDesign(
            {QFile::encodeName(output), {QFile::encodeName(design)}, {.size = size}});
    }

    int Export(ExportRequest request) const
    {
        request.designPaths.insert(request.designPaths.begin(), QFile::encodeName(design));
        return ExportDesign(request);
    }

    QStringList Entries() const
    {
        return QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
    }
};

// What the code under test writes to stderr while it runs.
class StderrCapture {
public:
    StderrCapture()
    {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        file_.open();
        ::dup2(file_.handle(), STDERR_FILENO);
    }
    QString Take()
    {
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        file_.seek(0);
        return QString::fromUtf8(file_.readAll());
    }

private:
    QTemporaryFile file_;
    int saved_ = -1;
};

// Files this process writes may grow to 'bytes' at most while it lives; a
// write beyond fails (EFBIG) instead of ending the process. Holds for root too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, saved_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &saved_); }

private:
    rlimit saved_{};
};

}  // namespace

class TestDesignExport : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void pngShowsTheDesignsColours_data();
    void pngShowsTheDesignsColours();
    void svgHoldsEveryCellAndMarker();
    void svgOfTheRepeatHoldsEveryRow();
    void sheetIsTwoA4PagesWithTheDesignsText();
    void sheetSlotsAgreeWithTheWindowsMarkers_data();
    void sheetSlotsAgreeWithTheWindowsMarkers();
    void fileWithoutADesignFailsTheExport_data();
    void fileWithoutADesignFailsTheExport();
    void darkRedDesignIsADesign();
    void bookletHasAPagePerDesign();
    void repeatDrawsTheWholeCord_data();
    void repeatDrawsTheWholeCord();
    void stripOfAFileWithOnlyThreads();
    void readsTheDesignByItsExactBytes();
    void failuresSayWhyAndLeaveNothing_data();
    void failuresSayWhyAndLeaveNothing();
    void failedWriteKeepsTheOldOutput_data();
    void failedWriteKeepsTheOldOutput();
    void sayWhatItCouldNotTakeAsWritten_data();
    void sayWhatItCouldNotTakeAsWritten();
    void sheetTeachesTheBraidAndTheCut_data();
    void sheetTeachesTheBraidAndTheCut();
    void sheetMarksTheRoundsAndTheDiskEnd_data();
    void sheetMarksTheRoundsAndTheDiskEnd();
    void sheetTextStaysOnThePageApart_data();
    void sheetTextStaysOnThePageApart();
    void englishSheetAndLinesHaveNoRussian_data();
    void englishSheetAndLinesHaveNoRussian();
};

// The export speaks the language in use, Russian unless a case chooses English.
void TestDesignExport::cleanup() { UseLanguage(Language::Russian); }

void TestDesignExport::pngShowsTheDesignsColours_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<std::optional<int>>("size");
    QTest::addColumn<QSize>("expected");
    QTest::addColumn<bool>("transparent");
    // The window's scale by default; --size N sets the longer side.
    QTest::newRow("window scale") << "design.png" << std::optional<int>() << QSize(650, 435)
                                  << false;
    QTest::newRow("twice") << "design.png" << std::optional<int>(1300) << QSize(1300, 870)
                           << false;
    QTest::newRow("small, suffix in capitals") << "design.PNG" << std::optional<int>(200)
                                               << QSize(200, 134) << false;
    QTest::newRow("transparent") << "design.png" << std::optional<int>() << QSize(650, 435)
                                 << true;
    // clang-format on
}

void TestDesignExport::pngShowsTheDesignsColours()
{
    QFETCH(QString, name);
    QFETCH(std::optional<int>, size);
    QFETCH(QSize, expected);
    QFETCH(bool, transparent);
    ExportFixture f;
    QCOMPARE(f.Export({.output = QFile::encodeName(f.dir.filePath(name)),
                       .picture = {.size = size, .transparent = transparent}}),
             0);

    const QImage image(f.dir.filePath(name), "PNG");
    QCOMPARE(image.size(), expected);
    // White by default, so that lines and "Старт" read on a dark background too.
    const QColor outside = transparent ? QColor(Qt::transparent) : QColor(Qt::white);
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(image.width() - 1, 0), QPoint(0, image.height() - 1),
          QPoint(image.width() - 1, image.height() - 1)})
        QCOMPARE(image.pixelColor(corner).rgba(), outside.rgba());
    // Every shape, so that one left out fails.
    for (int cell = 1; cell <= CellCount; ++cell)
        QCOMPARE(ColourAtCentre(image, CellFigure(cell)),
                 ScreenColor(CellColourOf(ThreadMap[cell])));
    for (int thread = 1; thread <= ThreadCount; ++thread)
        QCOMPARE(ColourAtCentre(image, ThreadMarkerFigure(thread)),
                 ScreenColor(MarkerColourOf(thread)));
}

namespace {

// The size an SVG asks to be shown at, in CSS pixels (96 to the inch); Qt
// writes it in millimetres.
QSize CssPixelSize(QIODevice& svg)
{
    QXmlStreamReader xml(&svg);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"svg") {
            const auto pixels = [&](const char* name) {
                const QString mm = xml.attributes().value(QLatin1StringView(name)).toString();
                return int(std::lround(mm.chopped(2).toDouble() / 25.4 * 96));
            };
            return {pixels("width"), pixels("height")};
        }
    return {};
}

// How many shapes of the SVG are filled with each colour ("#rrggbb").
QMap<QString, int> FilledShapes(QIODevice& svg)
{
    QMap<QString, int> shapes;
    QStringList fills{"none"};
    QXmlStreamReader xml(&svg);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"g")
            fills << xml.attributes().value("fill").toString();
        else if (xml.isEndElement() && xml.name() == u"g")
            fills.removeLast();
        else if (xml.isStartElement()
                 && QStringList{"path", "rect", "circle", "ellipse"}.contains(xml.name()))
            ++shapes[xml.attributes().hasAttribute("fill")
                         ? xml.attributes().value("fill").toString()
                         : fills.last()];
    }
    return xml.hasError() ? QMap<QString, int>{{"invalid: " + xml.errorString(), 1}} : shapes;
}

}  // namespace

// In the window's pixels as user units; --size sets the size it is shown at.
void TestDesignExport::svgHoldsEveryCellAndMarker()
{
    ExportFixture f;
    const QString output = f.dir.filePath("design.svg");
    QCOMPARE(f.Export(output, 1300), 0);

    QSvgRenderer renderer(output);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.viewBox().size(), DesignPictureArea().size());

    QFile svg(output);
    QVERIFY(svg.open(QIODevice::ReadOnly));
    QCOMPARE(CssPixelSize(svg), QSize(1300, 870));
    svg.seek(0);
    const QMap<QString, int> shapes = FilledShapes(svg);
    int cells = 0;
    for (int t = 1; t <= ThreadCount; ++t) {
        QCOMPARE(shapes.value(ScreenColor(CellColourOf(t)).name()), CellsOfThread[t].count);
        QCOMPARE(shapes.value(ScreenColor(MarkerColourOf(t)).name()), 1);
        cells += CellsOfThread[t].count;
    }
    QCOMPARE(cells, CellCount);
}

// --repeat as a drawing: each of the 32 rows' cells a shape of its own, all in
// their threads' colours, none in the cells', on white.
void TestDesignExport::svgOfTheRepeatHoldsEveryRow()
{
    ExportFixture f;
    const QString output = f.dir.filePath("cord.svg");
    QCOMPARE(f.Export({.output = QFile::encodeName(output), .picture = {.repeat = true}}), 0);

    QSvgRenderer renderer(output);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.viewBox().size(), CordStripArea().size());
    QFile svg(output);
    QVERIFY(svg.open(QIODevice::ReadOnly));
    const QMap<QString, int> shapes = FilledShapes(svg);
    int window = 0, further = 0;
    for (int t = 1; t <= ThreadCount; ++t) {
        window += shapes.value(ScreenColor(CellColourOf(t)).name());
        further += shapes.value(ScreenColor(MarkerColourOf(t)).name());
    }
    QCOMPARE(window, 0);
    QCOMPARE(further, (5 + 4) * CordRepeatRows / 2);
    QVERIFY(shapes.value("#ffffff") >= 1);
}

namespace {

// A word pdftotext found on a page, and where: its centre in millimetres.
struct PageWord {
    QString text;
    QPointF centre;
    QRectF box;
    int page = 0;
};
struct PdfText {
    QList<QSizeF> pages;  // in millimetres
    QList<PageWord> words;
};

constexpr double MmPerPoint = 25.4 / 72;

double MmAttribute(const QXmlStreamReader& xml, const char* name)
{
    return xml.attributes().value(QLatin1StringView(name)).toDouble() * MmPerPoint;
}

// The pages and words of a PDF, as poppler's pdftotext reads them (-bbox).
PdfText ReadPdfText(const QString& pdftotext, const QString& pdf)
{
    QProcess process;
    process.start(pdftotext, {"-bbox", pdf, "-"});
    process.waitForFinished();
    PdfText text;
    QXmlStreamReader xml(process.readAllStandardOutput());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"page")
            text.pages << QSizeF(MmAttribute(xml, "width"), MmAttribute(xml, "height"));
        if (xml.name() == u"word") {
            const QRectF box(QPointF(MmAttribute(xml, "xMin"), MmAttribute(xml, "yMin")),
                             QPointF(MmAttribute(xml, "xMax"), MmAttribute(xml, "yMax")));
            text.words << PageWord{xml.readElementText(), box.center(), box,
                                   int(text.pages.size()) - 1};
        }
    }
    return text;
}

// A word anywhere, or on the first page within a box.
bool HasWord(const PdfText& text, const QString& word, const QRectF& where = {})
{
    return std::any_of(text.words.begin(), text.words.end(), [&](const PageWord& w) {
        return w.text == word && (where.isNull() || (w.page == 0 && where.contains(w.centre)));
    });
}

// The thread whose marker on the sheet's disk lies nearest to a point of the page.
int NearestMarker(QPointF pageMm)
{
    int nearest = 0;
    double best = 1e9;
    for (int t = 1; t <= ThreadCount; ++t) {
        const QPointF marker = SheetDiskTransform().map(QRectF(ThreadMarkerFigure(t)).center());
        if (const double d = QLineF(marker, pageMm).length(); d < best)
            best = d, nearest = t;
    }
    return nearest;
}

// The numbers around the sheet's disk.
QList<PageWord> DiskSlotNumbers(const PdfText& text)
{
    QList<PageWord> numbers;
    for (const PageWord& word : text.words)
        if (word.page == 0 && word.text.toInt() > 0
            && QLineF(word.centre, Sheet::DiskCentre).length() < 65)
            numbers << word;
    return numbers;
}

bool HoldsThread(int slot)
{
    for (int thread = 1; thread <= ThreadCount; ++thread)
        if (DiskSlotOfThread(thread) == slot)
            return true;
    return false;
}

// The one-letter word inside a box of the first page.
QString LetterIn(const PdfText& text, const QRectF& box)
{
    for (const PageWord& word : text.words)
        if (word.page == 0 && word.text.size() == 1 && box.contains(word.centre))
            return word.text;
    return {};
}

// The slot numbers the legend lists beside the swatch lettered 'letter': the
// words of the line under the colour's name, in the swatch's own column.
QList<int> LegendSlots(const PdfText& text, const QString& letter)
{
    // The highest such letter under the legend's top: the instructions below
    // may name the colour too.
    auto swatch = text.words.end();
    for (auto w = text.words.begin(); w != text.words.end(); ++w)
        if (w->page == 0 && w->text == letter && w->centre.y() > Sheet::LegendTop
            && w->centre.x() < Sheet::LegendRight
            && (swatch == text.words.end() || w->centre.y() < swatch->centre.y()))
            swatch = w;
    if (swatch == text.words.end())
        return {};
    // Up to the swatch of the next column, where the legend has two.
    double right = 125;
    for (const PageWord& word : text.words) {
        const QPointF offset = word.centre - swatch->centre;
        if (word.page == 0 && word.text.size() == 1 && std::abs(offset.y()) < 1 && offset.x() > 5)
            right = std::min(right, offset.x());
    }
    QList<int> listed;
    for (const PageWord& word : text.words) {
        const QPointF offset = word.centre - swatch->centre;
        if (word.page == 0 && offset.x() > 5 && offset.x() < right && offset.y() > 1
            && offset.y() < 5)
            if (const int number = QString(word.text).remove(',').toInt())
                listed << number;
    }
    return listed;
}

}  // namespace

// For every starter design, as a braider reads the sheet: each number at the
// disk stands by the marker of the thread the window draws at that slot of a
// real disk, and the legend row of that marker's colour letter lists it.
void TestDesignExport::sheetSlotsAgreeWithTheWindowsMarkers_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(GalleryDesigns().size()); ++i)
        QTest::newRow(GalleryDesigns()[i].fileName) << i;
}

void TestDesignExport::sheetSlotsAgreeWithTheWindowsMarkers()
{
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QFETCH(int, index);
    ExportFixture f(GalleryPattern(GalleryDesigns()[index]));
    const QString output = f.dir.filePath("design.pdf");
    QCOMPARE(f.Export(output), 0);
    const PdfText text = ReadPdfText(pdftotext, output);

    QSet<int> threads;
    QSet<int> numbered;
    for (const PageWord& word : DiskSlotNumbers(text)) {
        const int slot = word.text.toInt();
        numbered << slot;
        if (!HoldsThread(slot))
            continue;
        const int thread = NearestMarker(word.centre);
        QCOMPARE(DiskSlotOfThread(thread), slot);
        threads << thread;
        const QString letter =
            LetterIn(text, SheetDiskTransform().mapRect(QRectF(ThreadMarkerFigure(thread))));
        QVERIFY2(!letter.isEmpty(), qPrintable(QString("slot %1").arg(slot)));
        QVERIFY2(LegendSlots(text, letter).contains(slot),
                 qPrintable(QString("slot %1, colour %2").arg(slot).arg(letter)));
    }
    QCOMPARE(threads.size(), ThreadCount);
    QCOMPARE(numbered.size(), DiskSlotCount);  // the empty slots too, for the arrows' ends
}

// Two A4 pages, the sheet and braiding it overleaf, whose text says what the
// sheet shows: the title, each slot's number beside its own marker, every
// thread colour's code, and on each marker and each stitch of the strip the
// letter of its colour, Russian included.
void TestDesignExport::sheetIsTwoA4PagesWithTheDesignsText()
{
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    const PatternState state = ThreadsInColoursOfTheirOwn();
    ExportFixture f(state);
    const QString output = f.dir.filePath("design.pdf");
    QCOMPARE(f.Export(output), 0);

    const PdfText text = ReadPdfText(pdftotext, output);
    QCOMPARE(text.pages.size(), 2);
    for (const QSizeF page : text.pages)
        QVERIFY(qAbs(page.width() - 210) < 0.5 && qAbs(page.height() - 297) < 0.5);
    for (const char* word : {"pattern.kumi", "Старт", "Цвета", "Kumi16", "1.1.0.0"})
        QVERIFY2(HasWord(text, QString::fromUtf8(word)), word);
    for (int t = 1; t <= ThreadCount; ++t)
        QVERIFY2(HasWord(text, ScreenColor(MarkerColourOf(t)).name().toUpper()),
                 qPrintable(QString("colour of thread %1").arg(t)));

    QList<int> numbered;
    for (const PageWord& word : DiskSlotNumbers(text))
        if (DiskSlotOfThread(NearestMarker(word.centre)) == word.text.toInt())
            numbered << word.text.toInt();
    std::sort(numbered.begin(), numbered.end());
    QCOMPARE(numbered,
             (QList<int>{1, 4, 5, 8, 9, 12, 13, 16, 17, 20, 21, 24, 25, 28, 29, DiskSlotCount}));

    const std::vector<LegendEntry> legend = ThreadColourLegend(state);
    for (int t = 1; t <= ThreadCount; ++t)
        QVERIFY2(HasWord(text, legend[t - 1].letter,
                         SheetDiskTransform().mapRect(QRectF(ThreadMarkerFigure(t)))),
                 qPrintable(QString("marker %1").arg(t)));
    int lettered = 0;
    for (const Stitch& stitch : CordSurface::Repeat(Twist::Z).Stitches()) {
        const QPointF centre =
            SheetStripTransform(Twist::Z).map(UnrolledStitchCentre(stitch, Twist::Z));
        const QRectF box(centre - QPointF(1.6, 1.6), QSizeF(3.2, 3.2));
        if (!Sheet::StripBox.contains(box))
            continue;
        QVERIFY2(HasWord(text, legend[stitch.thread - 1].letter, box),
                 qPrintable(QString("step %1, angle %2").arg(stitch.step).arg(stitch.angle)));
        ++lettered;
    }
    QVERIFY(lettered > 200);
}

void TestDesignExport::fileWithoutADesignFailsTheExport_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");     // in the fixture's folder
    QTest::addColumn<QByteArray>("bytes"); // written there, unless the name is a folder or missing
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("reason");   // after "no design in PATH"
    QTest::newRow("missing") << "spirl.kumi" << QByteArray() << "out.pdf"
                             << ": No such file or directory";
    QTest::newRow("a folder") << "folder.kumi" << QByteArray() << "out.png" << ": Is a directory";
    const QString noStencil = ": no [Stencil] section";
    QTest::newRow("a photo") << "photo.png" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                             << "out.pdf" << noStencil;
    QTest::newRow("empty") << "empty.kumi" << QByteArray("") << "out.svg" << noStencil;
    QTest::newRow("one line without its section")
        << "onebad.kumi" << QByteArray("Thread-1=#ff0000\n") << "out.pdf" << noStencil;
    QTest::newRow("a misspelt section")
        << "stensil.kumi" << QByteArray("[Stensil]\r\nThread-1=255\r\nThread-2=100\r\n")
        << "out.pdf" << noStencil;
    QTest::newRow("cells without threads")
        << "cells.kumi" << QByteArray("[Pattern]\r\nCell-1=255\r\n[Stencil]\r\nWidth=3\r\n")
        << "out.png" << ": no Thread-1 … Thread-16 lines";
    QTest::newRow("sections without a colour")
        << "words.kumi" << QByteArray("[Pattern]\r\nCell-1=red\r\n[Stencil]\r\nThread-1=\r\n")
        << "out.png" << ": no Thread-1 … Thread-16 line that can be read";
    // As the previews: a design file is at most 256 KiB, whatever follows the design.
    QTest::newRow("a design padded to 2 MB")
        << "big.kumi" << QByteArray("[Stencil]\r\nThread-1=255\r\n") + QByteArray(2 << 20, ' ')
        << "out.pdf" << ": larger than 256 KiB, which no design file is";
    // clang-format on
}

// "kumi16: no design in FILE" and status 1, with nothing written; in a
// booklet one such FILE among good ones fails it all, named.
void TestDesignExport::fileWithoutADesignFailsTheExport()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, output);
    QFETCH(QString, reason);
    ExportFixture f;
    const QString path = f.dir.filePath(name);
    if (name == "folder.kumi")
        QVERIFY(QDir(f.dir.path()).mkdir(name));
    else if (!bytes.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }
    const QStringList before = f.Entries();

    for (const bool booklet : {false, true}) {
        if (booklet && !output.endsWith(".pdf"))
            continue;
        UseLanguage(Language::English);  // the messages expected
        StderrCapture stderrOutput;
        const ExportRequest request{.output = QFile::encodeName(f.dir.filePath(output)),
                                    .designPaths = {QFile::encodeName(path)}};
        const int status = booklet ? f.Export(request) : ExportDesign(request);
        QCOMPARE(stderrOutput.Take(), "kumi16: no design in '" + path + "'" + reason + "\n");
        QCOMPARE(status, 1);
        QCOMPARE(f.Entries(), before);
    }
    // The reason in the language of the messages too, on the same one line.
    UseLanguage(Language::Russian);
    StderrCapture russianOutput;
    QCOMPARE(ExportDesign({.output = QFile::encodeName(f.dir.filePath(output)),
                           .designPaths = {QFile::encodeName(path)}}),
             1);
    const QString russian = russianOutput.Take();
    QVERIFY2(russian.startsWith("kumi16: нет рисунка в '" + path + "': ")
                 && russian.count('\n') == 1,
             qPrintable(russian));
    QVERIFY2(!reason.startsWith(": no") || !russian.contains(reason.mid(2)), qPrintable(russian));
}

// A design saved in dark red alone, as Kumi16 saves a new name, holds colours
// that could be read: it is exported as it is, not refused.
void TestDesignExport::darkRedDesignIsADesign()
{
    ScratchFolder dir;
    PatternState darkRed;
    for (int cell = 1; cell <= CellCount; ++cell)
        darkRed.SetCellColor(cell, MissingValueColor);
    for (int thread = 1; thread <= ThreadCount; ++thread)
        darkRed.SetThreadColor(thread, MissingValueColor);
    const QString design = dir.filePath("new.kumi");
    WritePatternFile(design, darkRed);
    const QString output = dir.filePath("new.png");
    QCOMPARE(ExportDesign({QFile::encodeName(output), {QFile::encodeName(design)}}), 0);

    const QImage image(output);
    QCOMPARE(ColourAtCentre(image, CellFigure(30)), QColor(100, 0, 0));
    QCOMPARE(ColourAtCentre(image, ThreadMarkerFigure(5)), QColor(100, 0, 0));
}

// One A4 page per design, in the order given, each titled with its file's name.
void TestDesignExport::bookletHasAPagePerDesign()
{
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    ScratchFolder dir;
    std::vector<QByteArray> paths;
    const QStringList names{"zigzag.kumi", "alpha.kumi", "middle.kumi"};
    for (const QString& name : names) {
        WritePatternFile(dir.filePath(name), ThreadsInColoursOfTheirOwn());
        paths.push_back(QFile::encodeName(dir.filePath(name)));
    }
    const QString output = dir.filePath("book.pdf");
    QCOMPARE(ExportDesign({.output = QFile::encodeName(output), .designPaths = paths}), 0);

    QProcess process;
    process.start(pdftotext, {"-layout", output, "-"});
    QVERIFY(process.waitForFinished());
    const QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split('\f');
    QCOMPARE(pages.size() - 1, 2 * names.size());  // every page ends in a form feed
    for (int page = 0; page < pages.size() - 1; ++page) {
        QCOMPARE(pages[page].trimmed().section('\n', 0, 0).trimmed(), names[page / 2]);
        QCOMPARE(pages[page].count("Kumi16 1.1.0.0"), 1);
    }
    const PdfText text = ReadPdfText(pdftotext, output);
    QCOMPARE(text.pages.size(), 2 * names.size());
    for (const QSizeF page : text.pages)
        QVERIFY(qAbs(page.width() - 210) < 0.5 && qAbs(page.height() - 297) < 0.5);
}

// --repeat draws the cord over one repeat in the threads' colours: its first
// 14 rows are the window's diagram pixel for pixel where the cells agree with
// their threads, and where they do not, the threads' colours all the same.
void TestDesignExport::repeatDrawsTheWholeCord_data()
{
    QTest::addColumn<bool>("cellsAgree");
    QTest::newRow("cells as their threads") << true;
    QTest::newRow("cells unlike their threads") << false;
}

void TestDesignExport::repeatDrawsTheWholeCord()
{
    QFETCH(bool, cellsAgree);
    const PatternState threads = ThreadsInColoursOfTheirOwn();
    ExportFixture f(cellsAgree ? threads : ThreadsToldApart());
    ExportFixture asBraided(threads);
    const QString window = f.dir.filePath("window.png");
    const QString cord = f.dir.filePath("cord.png");
    QCOMPARE(asBraided.Export(window), 0);
    QCOMPARE(f.Export({.output = QFile::encodeName(cord), .picture = {.repeat = true}}), 0);
    const QImage windowImage(window);
    const QImage cordImage(cord);
    QCOMPARE(cordImage.size(), CordStripArea().size());
    QVERIFY(cordImage.height() > 2 * cordImage.width());

    for (int cell = 1; cell <= CellCount; ++cell) {
        // Within the lines a cell shares with its neighbours, which the rows
        // below the window's last one continue.
        const QRect inside = CellFigure(cell).adjusted(1, 1, -1, -1);
        QCOMPARE(cordImage.copy(inside.translated(-CordStripArea().topLeft())),
                 windowImage.copy(inside.translated(-DesignPictureArea().topLeft())));
    }
    for (int row = 0; row < CordRepeatRows; ++row)
        for (int column = row % 2; column < LatticeColumns; column += 2) {
            const QPoint centre = QRectF(CordStripCellBox(row, column)).center().toPoint()
                                  - CordStripArea().topLeft();
            QCOMPARE(cordImage.pixelColor(centre),
                     ScreenColor(threads.ThreadColor(ThreadAtLatticePlace(row, column))));
        }
}

// A file with only Thread-N lines: its cells are unreadable (dark red), its
// threads are the design, and the strip shows the threads.
void TestDesignExport::stripOfAFileWithOnlyThreads()
{
    QTemporaryDir dir;
    const QString design = dir.filePath("threads.kumi");
    QFile file(design);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Stencil]\n");
    for (int t = 1; t <= ThreadCount; ++t)
        file.write(QString("Thread-%1=%2\n").arg(t).arg(MarkerColourOf(t)).toUtf8());
    file.close();
    const QString cord = dir.filePath("cord.png");
    QCOMPARE(ExportDesign({.output = QFile::encodeName(cord),
                           .designPaths = {QFile::encodeName(design)},
                           .picture = {.repeat = true}}),
             0);
    const QImage cordImage(cord);
    QVERIFY(!cordImage.isNull());
    for (int row = 0; row < CordRepeatRows; ++row)
        for (int column = row % 2; column < LatticeColumns; column += 2) {
            const QPoint centre = QRectF(CordStripCellBox(row, column)).center().toPoint()
                                  - CordStripArea().topLeft();
            QCOMPARE(cordImage.pixelColor(centre),
                     ScreenColor(MarkerColourOf(ThreadAtLatticePlace(row, column))));
        }
}

// A file name need not be UTF-8: the export reads the file the bytes name.
void TestDesignExport::readsTheDesignByItsExactBytes()
{
    ScratchFolder dir;
    const QByteArray design = QFile::encodeName(dir.path()) + "/caf\xe9.kumi";
    WritePatternFile(NativePath::FromBytes(design), ThreadsToldApart());
    const QString output = dir.filePath("design.png");
    QCOMPARE(ExportDesign({QFile::encodeName(output), {design}}), 0);

    const QImage image(output);
    QCOMPARE(ColourAtCentre(image, CellFigure(20)), ScreenColor(CellColourOf(ThreadMap[20])));
}

void TestDesignExport::failuresSayWhyAndLeaveNothing_data()
{
    // clang-format off
    QTest::addColumn<QString>("output");  // in the fixture's folder
    QTest::addColumn<std::optional<int>>("size");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QStringList>("options");  // "second FILE", "transparent", "repeat", "cord"
    const std::optional<int> none;
    const QStringList plain;
    QTest::newRow("two designs in a picture") << "design.png" << none << "one design"
                                              << QStringList{"second FILE"};
    QTest::newRow("transparent sheet") << "design.pdf" << none << "--transparent"
                                       << QStringList{"transparent"};
    QTest::newRow("sheet of the repeat") << "design.pdf" << none << "--repeat"
                                         << QStringList{"repeat"};
    QTest::newRow("sheet of the round cord") << "design.pdf" << none << "--cord"
                                             << QStringList{"cord"};
    QTest::newRow("repeat and round cord") << "design.png" << none << "give one of them"
                                           << QStringList{"repeat", "cord"};
    QTest::newRow("unknown suffix") << "design.jpg" << none << "unknown format" << plain;
    QTest::newRow("no suffix") << "design" << none << "unknown format" << plain;
    // Unwritable for root too: a folder that is missing, or is a regular file.
    QTest::newRow("missing folder") << "missing/design.png" << none << "" << plain;
    QTest::newRow("folder is a file") << "pattern.kumi/design.svg" << none << "" << plain;
    QTest::newRow("a folder") << "." << none << "unknown format" << plain;
    QTest::newRow("a folder named as a picture") << "folder.png" << none << "" << plain;
    QTest::newRow("size of a sheet") << "design.pdf" << std::optional<int>(500) << "--size"
                                     << plain;
    // clang-format on
}

void TestDesignExport::failuresSayWhyAndLeaveNothing()
{
    QFETCH(QString, output);
    QFETCH(std::optional<int>, size);
    QFETCH(QString, reason);
    QFETCH(QStringList, options);
    ExportFixture f;
    QVERIFY(QDir(f.dir.path()).mkdir("folder.png"));
    const QStringList before = f.Entries();
    ExportRequest request{.output = QFile::encodeName(f.dir.filePath(output)),
                          .picture = {.size = size,
                                      .transparent = options.contains("transparent"),
                                      .repeat = options.contains("repeat"),
                                      .cord = options.contains("cord")}};
    UseLanguage(Language::English);  // the messages expected
    if (options.contains("second FILE"))
        request.designPaths.push_back(QFile::encodeName(f.design));

    StderrCapture stderrOutput;
    const int status = f.Export(request);
    const QString message = stderrOutput.Take();

    QCOMPARE(status, 1);
    QVERIFY2(message.startsWith("kumi16: cannot export to '" + f.dir.filePath(output) + "': "),
             qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
    QCOMPARE(message.count('\n'), 1);
    QVERIFY(message.endsWith('\n'));
    QCOMPARE(f.Entries(), before);
    QVERIFY(QFileInfo(f.dir.filePath("folder.png")).isDir());
}

void TestDesignExport::failedWriteKeepsTheOldOutput_data()
{
    // clang-format off
    QTest::addColumn<QString>("output");
    QTest::newRow("picture") << "design.png";
    QTest::newRow("drawing") << "design.svg";
    QTest::newRow("sheet") << "design.pdf";
    // clang-format on
}

// The disk fills up half way through: OUT keeps its old content and no
// temporary file stays beside it.
void TestDesignExport::failedWriteKeepsTheOldOutput()
{
    QFETCH(QString, output);
    ExportFixture f;
    const QByteArray old(1000, 'o');
    QFile existing(f.dir.filePath(output));
    QVERIFY(existing.open(QIODevice::WriteOnly) && existing.write(old) == old.size());
    existing.close();
    const QStringList before = f.Entries();

    UseLanguage(Language::English);  // the messages expected
    StderrCapture stderrOutput;
    int status = 0;
    {
        FileSizeLimit limit(4000);
        status = f.Export({.output = QFile::encodeName(f.dir.filePath(output))});
    }
    const QString message = stderrOutput.Take();

    QCOMPARE(status, 1);
    QVERIFY2(message.startsWith("kumi16: cannot export to '" + f.dir.filePath(output) + "': "),
             qPrintable(message));
    QVERIFY2(!message.contains("Unknown error") && message.count('\n') == 1, qPrintable(message));
    QCOMPARE(f.Entries(), before);
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), old);
}

namespace {

// The text of a sheet in reading order, each run of white space one blank.
QString SheetText(const QString& pdftotext, const QString& pdf)
{
    QProcess process;
    process.start(pdftotext, {pdf, "-"});
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

// The text without its words of one letter: the colour letters on the strip's
// stitches, which pdftotext puts between the lines of the text beside it.
QString WithoutLoneLetters(const QString& text)
{
    QStringList words = text.split(' ', Qt::SkipEmptyParts);
    words.removeIf([](const QString& word) { return word.size() == 1 && word.at(0).isLetter(); });
    return words.join(' ');
}

// A design whose cells and threads agree, thread t in a colour of its own.
QByteArray AgreeingDesign()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("design.kumi");
    WritePatternFile(path, ThreadsInColoursOfTheirOwn());
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file without the line that holds 'key'.
QByteArray WithoutLine(QByteArray design, const QByteArray& key)
{
    const qsizetype start = design.indexOf("\n" + key + "=") + 1;
    return design.remove(start, design.indexOf('\n', start) + 1 - start);
}

// The [Stencil] section alone, as a design written by hand may be.
QByteArray ThreadsAlone(const QByteArray& design)
{
    return design.mid(design.indexOf("[Stencil]"));
}

// The line of the file that holds 'key', given a new value text.
QByteArray WithValue(QByteArray design, const QByteArray& key, const QByteArray& text)
{
    const qsizetype start = design.indexOf("\n" + key + "=") + 1;
    const qsizetype end = design.indexOf('\r', start);
    return design.replace(start, end - start, key + "=" + text);
}

}  // namespace

void TestDesignExport::sayWhatItCouldNotTakeAsWritten_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");  // on stderr, after "kumi16: PATH: "
    QTest::addColumn<QStringList>("notes");  // on the Russian sheet
    const QString unknown = "the colour of the thread in slot %1 is not known";
    const QString thread = "the cell takes its thread's colour";
    QTest::newRow("as written") << AgreeingDesign() << QStringList() << QStringList();
    QTest::newRow("threads alone: a whole design") << ThreadsAlone(AgreeingDesign())
        << QStringList() << QStringList();
    QTest::newRow("Thread-7 missing: its slot, not its cells")
        << WithoutLine(AgreeingDesign(), "Thread-7")
        << QStringList{"no Thread-7 line: " + unknown.arg(12)}
        << QStringList{"цвет неизвестен", "Цвет неизвестен, прорезь 12",
                       "Не учтены: прорезь 12"};
    QTest::newRow("two misspelt threads, named by their slots")
        << WithValue(WithValue(AgreeingDesign(), "Thread-5", "#000000"), "Thread-11", "24O4590")
        << QStringList{"cannot read Thread-5=\"#000000\" as a colour: " + unknown.arg(8),
                       "cannot read Thread-11=\"24O4590\" as a colour: " + unknown.arg(20)}
        << QStringList{"Цвет неизвестен, прорези 8, 20", "Не учтены: прорези 8, 20"};
    QTest::newRow("a cell unlike its readable thread")
        << WithValue(WithValue(AgreeingDesign(), "Cell-1", "255"), "Thread-2", "x")
        << QStringList{"cannot read Thread-2=\"x\" as a colour: " + unknown.arg(1),
                       "cell 1 is not in the colour of its thread; the cord shows the thread's colour there"}
        << QStringList{"1 ячейка (*) в файле окрашена", "Цвет неизвестен, прорезь 1"};
    QTest::newRow("a terminal's escape, a name in UTF-8, a long value")
        << WithValue(WithValue(WithValue(AgreeingDesign(), "Cell-1", "\x1b[2Jred"),
                               "Thread-2", "красный"), "Thread-3", QByteArray(40, '7') + "x")
        << QStringList{"cannot read Cell-1=\"?[2Jred\" as a colour; " + thread,
                       "cannot read Thread-2=\"красный\" as a colour: " + unknown.arg(1),
                       "cannot read Thread-3=\"" + QString(32, '7') + "…\" as a colour: " + unknown.arg(4)}
        << QStringList{"Не прочитано значение Cell-1=«?[2Jred»: ячейка показана в цвете своей нити",
                       "Цвет неизвестен, прорези 1, 4"};
    QTest::newRow("more cell values than the sheet names")
        << WithValue(WithValue(WithValue(WithValue(AgreeingDesign(), "Cell-8", "a"), "Cell-24", "b"),
                               "Cell-32", "c"), "Cell-48", "d")
        << QStringList{"cannot read Cell-8=\"a\" as a colour; " + thread,
                       "cannot read Cell-24=\"b\" as a colour; " + thread,
                       "cannot read Cell-32=\"c\" as a colour; " + thread,
                       "cannot read Cell-48=\"d\" as a colour; " + thread}
        << QStringList{"Не прочитаны значения Cell-8=«a», Cell-24=«b», Cell-32=«c» и ещё 1"};
    // clang-format on
}

// Each value the file holds but that cannot be read, and the cells unlike
// their thread, are one line each on stderr once OUT is written, and notes on
// the sheet; the export succeeds. A file as written says nothing.
void TestDesignExport::sayWhatItCouldNotTakeAsWritten()
{
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, notes);
    QTemporaryDir dir;
    const QString design = dir.filePath("design.kumi");
    QFile file(design);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();

    // The lines in English; the sheet's notes below in Russian, from a sheet of its own.
    UseLanguage(Language::English);
    for (const QString output : {"sheet.pdf", "picture.png"}) {
        StderrCapture stderrOutput;
        const int status = ExportDesign({.output = QFile::encodeName(dir.filePath(output)),
                                         .designPaths = {QFile::encodeName(design)}});
        const QString said = stderrOutput.Take();
        QCOMPARE(status, 0);
        QStringList expected;
        for (const QString& line : lines)
            expected << "kumi16: '" + design + "': " + line + "\n";
        QCOMPARE(said, expected.join(""));
        QVERIFY(QFileInfo(dir.filePath(output)).size() > 0);
    }
    UseLanguage(Language::Russian);
    StderrCapture russianLines;
    QCOMPARE(
        ExportDesign({QFile::encodeName(dir.filePath("russian.pdf")), {QFile::encodeName(design)}}),
        0);
    QCOMPARE(russianLines.Take().count('\n'), lines.size());
    const QString sheet = SheetText(pdftotext, dir.filePath("russian.pdf"));
    for (const QString& note : notes)
        QVERIFY2(sheet.contains(note), qPrintable(note + "\n in: " + sheet));
    for (const QString& phrase : {"Не прочитан", "(*) в файле", "Цвет неизвестен"})
        QCOMPARE(sheet.contains(phrase), notes.join(" ").contains(phrase));
    // A thread of unknown colour is never priced as a yarn of the colour the window shows.
    QVERIFY2(!sheet.contains("#640000"), qPrintable(sheet));
}

// The cut, worked out by hand: for each slot 3 times the cord and 20 cm for the
// ends, a folded thread twice that, each colour's total rounded up to a tenth of
// a metre. The spiral has 4 red threads and 12 white, the dots 14 navy, 1 white
// and 1 gold.
void TestDesignExport::sheetTeachesTheBraidAndTheCut_data()
{
    QTest::addColumn<QString>("starter");
    QTest::addColumn<int>("length");  // 0: none
    QTest::addColumn<QString>("cut");
    // clang-format off
    QTest::newRow("spiral, no length") << "spiral.kumi" << 0
        << "лист посчитает длины.|По цветам: А — 2 сложенные; Б — 6 сложенных.";
    QTest::newRow("spiral, 50 cm") << "spiral.kumi" << 50
        << "Шнур 50 см: на одну прорезь — 3 × 50 + 20 = 170 см|Сложенная нить — 340 см.|"
           "По цветам: А — 2 сложенные, 6,8 м пряжи; Б — 6 сложенных, 20,4 м пряжи. "
           "Всего 27,2 м пряжи.";
    QTest::newRow("spiral, 33 cm") << "spiral.kumi" << 33
        << "Шнур 33 см: на одну прорезь — 3 × 33 + 20 = 119 см|Сложенная нить — 238 см.|"
           "По цветам: А — 2 сложенные, 4,8 м пряжи; Б — 6 сложенных, 14,3 м пряжи. "
           "Всего 19,1 м пряжи.";
    QTest::newRow("dots, 33 cm: single threads") << "dots.kumi" << 33
        << "По цветам: А — 7 сложенных, 16,7 м пряжи; Б, В — на каждый цвет 1 одинарная, "
           "1,2 м пряжи на каждый цвет. Всего 19,1 м пряжи.";
    // clang-format on
}

// The sheet gives the moves, the turn, the end at the disk and, per colour, the
// folded threads and, with --length, the cut lengths.
void TestDesignExport::sheetTeachesTheBraidAndTheCut()
{
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QFETCH(QString, starter);
    QFETCH(int, length);
    QFETCH(QString, cut);
    const auto design = std::find_if(GalleryDesigns().begin(), GalleryDesigns().end(),
                                     [&](const GalleryDesign& d) { return d.fileName == starter; });
    QVERIFY(design != GalleryDesigns().end());
    ExportFixture f(GalleryPattern(*design));
    const QString output = f.dir.filePath("design.pdf");
    ExportRequest request{.output = QFile::encodeName(output)};
    if (length)
        request.picture.cordLength = length;
    QCOMPARE(f.Export(request), 0);
    const QString sheet = SheetText(pdftotext, output);

    for (const char* phrase :
         {"направление Z", "Правую нить верхней пары опустите вниз, справа от нижней пары",
          "Левую нить нижней пары поднимите вверх, слева от верхней пары",
          "Поворачивайте диск против часовой стрелки, пока наверху не окажется следующая пара",
          "сдвигает обе пары, с которыми работает, на одну прорезь против часовой стрелки",
          "4, 4, 4, 3", "конец у диска", "сложенная пополам у центрального узла",
          "2–3 длины шнура"})
        QVERIFY2(sheet.contains(QString::fromUtf8(phrase)), phrase);
    QVERIFY(!sheet.contains("с первого ряда"));
    QVERIFY(!sheet.contains("--"));
    // The strip's letters stand between the lines of the text beside it.
    const QString prose = WithoutLoneLetters(sheet);
    for (const QString& part : cut.split('|'))
        QVERIFY2(prose.contains(WithoutLoneLetters(part)), qPrintable(part + "\n in: " + prose));
}

void TestDesignExport::sheetMarksTheRoundsAndTheDiskEnd_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<Twist>("twist");
    QTest::addColumn<QString>("diskEnd");    // over the strip and the drawing of the twist
    QTest::addColumn<QString>("creep");      // the moves' creep, said plainly
    QTest::addColumn<QString>("roundTurn");  // every thread after a round
    QTest::addColumn<QString>(
        "followed");  // the slots of the thread set up in slot 1, round by round
    const QString zSlots = "15 29 11 25 7 21 3 17 31 13 27 9 23 5 19 1";
    const QString sSlots = "19 5 23 9 27 13 31 17 3 21 7 25 11 29 15 1";
    QTest::newRow("ru, Z") << Language::Russian << Twist::Z << QString::fromUtf8("диска")
                           << QString::fromUtf8("на одну прорезь против часовой стрелки")
                           << QString::fromUtf8("на 14 прорезей дальше по часовой стрелке")
                           << zSlots;
    QTest::newRow("en, Z") << Language::English << Twist::Z << QString("disk")
                           << QString("one slot counter-clockwise")
                           << QString("14 slots further clockwise") << zSlots;
    QTest::newRow("ru, S") << Language::Russian << Twist::S << QString::fromUtf8("диска")
                           << QString::fromUtf8("на одну прорезь по часовой стрелке")
                           << QString::fromUtf8("на 14 прорезей дальше против часовой стрелки")
                           << sSlots;
    QTest::newRow("en, S") << Language::English << Twist::S << QString("disk")
                           << QString("one slot clockwise")
                           << QString("14 slots further counter-clockwise") << sSlots;
}

// As a braider reads the sheet in either language and twist: the disk's end
// named over the strip, its 16 rounds numbered beside it from that end, the
// creep and the check at every round in words, the followed thread's slots
// round by round, and no command-line option anywhere on the paper.
void TestDesignExport::sheetMarksTheRoundsAndTheDiskEnd()
{
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QFETCH(Language, language);
    QFETCH(Twist, twist);
    QFETCH(QString, diskEnd);
    QFETCH(QString, creep);
    QFETCH(QString, roundTurn);
    QFETCH(QString, followed);
    UseLanguage(language);
    ExportFixture f(GalleryPattern(GalleryDesigns()[0]));
    const QString output = f.dir.filePath("design.pdf");
    QCOMPARE(f.Export({.output = QFile::encodeName(output), .picture = {.twist = twist}}), 0);
    const PdfText text = ReadPdfText(pdftotext, output);
    const QString sheet = SheetText(pdftotext, output);

    const QRectF& strip = Sheet::StripBox;
    QVERIFY(HasWord(text, diskEnd, QRectF(strip.left(), strip.top() - 6, strip.width(), 6)));
    QVERIFY(std::any_of(text.words.begin(), text.words.end(), [&](const PageWord& word) {
        return word.page == 1 && word.text == diskEnd;
    }));
    for (const RoundMark& mark : RoundMarks(twist))
        QVERIFY2(
            HasWord(text, QString::number(mark.number),
                    QRectF(strip.right(), mark.middle - 2, Sheet::Right - strip.right() + 3, 4)),
            qPrintable(QString("round %1").arg(mark.number)));
    for (const QString& phrase : {creep, roundTurn, followed, QString("4, 4, 4, 3")})
        QVERIFY2(sheet.contains(phrase), qPrintable(phrase));
    QVERIFY(!sheet.contains("--"));
}

void TestDesignExport::sheetTextStaysOnThePageApart_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("length");  // 0: none
    QTest::addColumn<Language>("language");
    for (const auto& [language, name] :
         {std::pair{Language::Russian, "ru"}, std::pair{Language::English, "en"}})
        for (const int length : {0, 500}) {
            for (const GalleryDesign& design : GalleryDesigns()) {
                QTemporaryDir dir;
                WritePatternFile(dir.filePath("d.kumi"), GalleryPattern(design));
                QFile file(dir.filePath("d.kumi"));
                QVERIFY(file.open(QIODevice::ReadOnly));
                QTest::addRow("%s, length %d, %s", design.fileName, length, name)
                    << file.readAll() << length << language;
            }
            QTest::addRow("sixteen colours, length %d, %s", length, name)
                << AgreeingDesign() << length << language;
            QTest::addRow("sixteen colours and notes, length %d, %s", length, name)
                << WithValue(WithValue(AgreeingDesign(), "Cell-1", "red"), "Thread-9", "blue")
                << length << language;
        }
}

// Whatever the design and the language, every word of the sheet longer than a
// letter stays within the page's margins, above the foot's line, and clear of
// every other: their boxes, which reach from the font's ascent to its descent,
// may touch those of the next line by less than a millimetre.
void TestDesignExport::sheetTextStaysOnThePageApart()
{
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QFETCH(QByteArray, bytes);
    QFETCH(int, length);
    QFETCH(Language, language);
    QTemporaryDir dir;
    const QString design = dir.filePath("design.kumi");
    QFile file(design);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    const QString output = dir.filePath("design.pdf");
    ExportRequest request{.output = QFile::encodeName(output),
                          .designPaths = {QFile::encodeName(design)}};
    if (length)
        request.picture.cordLength = length;
    UseLanguage(language);
    StderrCapture quiet;
    QCOMPARE(ExportDesign(request), 0);
    quiet.Take();

    QList<PageWord> words;
    for (const PageWord& word : ReadPdfText(pdftotext, output).words)
        if (word.text.size() > 1)
            words << word;
    const auto isFoot = [](const PageWord& w) { return w.text == "Kumi16"; };
    QVERIFY2(std::any_of(words.begin(), words.end(), isFoot), "no program name at the foot");
    const QRectF page(Sheet::Margin - 0.5, Sheet::Margin - 0.5, Sheet::Right - Sheet::Margin + 1,
                      Sheet::FootBaseline);
    for (const PageWord& word : words)
        QVERIFY2(page.contains(word.box), qPrintable(word.text));
    const PageWord foot = *std::find_if(words.begin(), words.end(), isFoot);
    for (const PageWord& word : words) {
        if (word.centre.y() < foot.centre.y() - 0.5)
            QVERIFY2(word.box.bottom() < foot.box.top(), qPrintable(word.text));
        for (const PageWord& other : words) {
            const QRectF overlap = word.box.intersected(other.box);
            QVERIFY2(&word == &other || word.page != other.page || overlap.width() < 0.5
                         || overlap.height() < 1,
                     qPrintable(word.text + " | " + other.text));
        }
    }
}

void TestDesignExport::englishSheetAndLinesHaveNoRussian_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("length");  // 0: none
    for (const int length : {0, 50}) {
        QTest::addRow("as written, length %d", length) << AgreeingDesign() << length;
        QTest::addRow("unreadable values and unlike cells, length %d", length) << WithValue(
            WithValue(WithValue(AgreeingDesign(), "Cell-1", "red"), "Thread-9", "blue"), "Cell-20",
            "1") << length;
    }
}

// In English, the sheet (its braiding and cutting words, its notes, the round
// cord's labels and the turn's) and the lines on standard error hold no
// Cyrillic but the file's own name; the same file in Russian holds some in each.
void TestDesignExport::englishSheetAndLinesHaveNoRussian()
{
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QFETCH(QByteArray, bytes);
    QFETCH(int, length);
    ScratchFolder dir;
    const QString design = dir.filePath("узор.kumi");
    QFile file(design);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    const QRegularExpression cyrillic("\\p{Cyrillic}+");
    for (const Language language : {Language::English, Language::Russian}) {
        const QString output = dir.filePath(language == Language::English ? "en.pdf" : "ru.pdf");
        ExportRequest request{.output = QFile::encodeName(output),
                              .designPaths = {QFile::encodeName(design)}};
        if (length)
            request.picture.cordLength = length;
        UseLanguage(language);
        StderrCapture lines;
        QCOMPARE(ExportDesign(request), 0);
        const QString said = lines.Take().remove("узор.kumi");
        const QString sheet = SheetText(pdftotext, output).remove("узор.kumi");
        const bool english = language == Language::English;
        QVERIFY2(sheet.contains(cyrillic) != english, qPrintable(cyrillic.match(sheet).captured()));
        if (!said.isEmpty())
            QVERIFY2(said.contains(cyrillic) != english, qPrintable(said));
    }
}

QTEST_MAIN(TestDesignExport)
#include "tst_designexport.moc"
