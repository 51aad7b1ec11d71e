// SPDX-License-Identifier: MIT
#include "colourlegend.h"
#include "designexport.h"
#include "designpicture.h"
#include "nativepath.h"
#include "patternfile.h"
#include "screencolor.h"
#include "sheetlayout.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QXmlStreamReader>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <cmath>
#include <cstdio>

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
    QTemporaryDir dir;
    QString design = dir.filePath("pattern.kumi");

    explicit ExportFixture(const PatternState& state = ThreadsToldApart())
    {
        WritePatternFile(design, state);
    }

    int Export(const QString& output, std::optional<int> size = std::nullopt) const
    {
        return ExportDesign({QFile::encodeName(output), QFile::encodeName(design), size});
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
    void pngShowsTheDesignsColours_data();
    void pngShowsTheDesignsColours();
    void svgHoldsEveryCellAndMarker();
    void sheetIsOneA4PageWithTheDesignsText();
    void missingDesignExportsTheMissingColour();
    void readsTheDesignByItsExactBytes();
    void failuresSayWhyAndLeaveNothing_data();
    void failuresSayWhyAndLeaveNothing();
    void failedWriteKeepsTheOldOutput_data();
    void failedWriteKeepsTheOldOutput();
};

void TestDesignExport::pngShowsTheDesignsColours_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<std::optional<int>>("size");
    QTest::addColumn<QSize>("expected");
    // The window's scale by default; --size N sets the longer side.
    QTest::newRow("window scale") << "design.png" << std::optional<int>() << QSize(650, 435);
    QTest::newRow("twice") << "design.png" << std::optional<int>(1300) << QSize(1300, 870);
    QTest::newRow("small, suffix in capitals") << "design.PNG" << std::optional<int>(200)
                                               << QSize(200, 134);
    // clang-format on
}

void TestDesignExport::pngShowsTheDesignsColours()
{
    QFETCH(QString, name);
    QFETCH(std::optional<int>, size);
    QFETCH(QSize, expected);
    ExportFixture f;
    QCOMPARE(f.Export(f.dir.filePath(name), size), 0);

    const QImage image(f.dir.filePath(name), "PNG");
    QCOMPARE(image.size(), expected);
    QVERIFY(image.hasAlphaChannel());
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);  // above the first cell, left of the disk
    for (int cell : {1, 20, 37, 63})
        QCOMPARE(ColourAtCentre(image, CellFigure(cell)),
                 ScreenColor(CellColourOf(ThreadMap[cell])));
    for (int thread : {1, 2, 9, 16})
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

namespace {

// A word pdftotext found on a page, and where: its centre in millimetres.
struct PageWord {
    QString text;
    QPointF centre;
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
            const QPointF centre((MmAttribute(xml, "xMin") + MmAttribute(xml, "xMax")) / 2,
                                 (MmAttribute(xml, "yMin") + MmAttribute(xml, "yMax")) / 2);
            text.words << PageWord{xml.readElementText(), centre};
        }
    }
    return text;
}

bool HasWord(const PdfText& text, const QString& word, const QRectF& where = {})
{
    return std::any_of(text.words.begin(), text.words.end(), [&](const PageWord& w) {
        return w.text == word && (where.isNull() || where.contains(w.centre));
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

}  // namespace

// One A4 page whose text says what the sheet shows: the title, each slot's
// number beside its own marker, every thread colour's code, and on each marker
// and cell the letter of its colour, Russian included.
void TestDesignExport::sheetIsOneA4PageWithTheDesignsText()
{
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    const PatternState state = ThreadsInColoursOfTheirOwn();
    ExportFixture f(state);
    const QString output = f.dir.filePath("design.pdf");
    QCOMPARE(f.Export(output), 0);

    const PdfText text = ReadPdfText(pdftotext, output);
    QCOMPARE(text.pages.size(), 1);
    QVERIFY(qAbs(text.pages[0].width() - 210) < 0.5 && qAbs(text.pages[0].height() - 297) < 0.5);
    for (const char* word : {"pattern.kumi", "Старт", "Цвета", "Kumi16", "1.1.0.0"})
        QVERIFY2(HasWord(text, QString::fromUtf8(word)), word);
    for (int t = 1; t <= ThreadCount; ++t)
        QVERIFY2(HasWord(text, ScreenColor(MarkerColourOf(t)).name().toUpper()),
                 qPrintable(QString("colour of thread %1").arg(t)));

    QList<int> numbered;
    for (const PageWord& word : text.words)
        if (word.text.toInt() && QLineF(word.centre, Sheet::DiskCentre).length() < 70)
            if (NearestMarker(word.centre) == word.text.toInt())
                numbered << word.text.toInt();
    std::sort(numbered.begin(), numbered.end());
    QCOMPARE(numbered.size(), ThreadCount);
    QCOMPARE(numbered.first(), 1);
    QCOMPARE(numbered.last(), ThreadCount);

    const std::vector<LegendEntry> legend = ThreadColourLegend(state);
    for (int t = 1; t <= ThreadCount; ++t)
        QVERIFY2(HasWord(text, legend[t - 1].letter,
                         SheetDiskTransform().mapRect(QRectF(ThreadMarkerFigure(t)))),
                 qPrintable(QString("marker %1").arg(t)));
    for (int cell = 1; cell <= CellCount; ++cell)
        QVERIFY2(HasWord(text, legend[ThreadMap[cell] - 1].letter,
                         SheetDiagramTransform().mapRect(QRectF(CellFigure(cell)))),
                 qPrintable(QString("cell %1").arg(cell)));
}

void TestDesignExport::missingDesignExportsTheMissingColour()
{
    QTemporaryDir dir;
    const QString output = dir.filePath("design.png");
    QCOMPARE(ExportDesign({QFile::encodeName(output),
                           QFile::encodeName(dir.filePath("no such design.kumi"))}),
             0);

    const QImage image(output);
    const QColor missing = ScreenColor(MissingValueColor);
    QCOMPARE(missing, QColor(100, 0, 0));
    QCOMPARE(ColourAtCentre(image, CellFigure(30)), missing);
    QCOMPARE(ColourAtCentre(image, ThreadMarkerFigure(5)), missing);
}

// A file name need not be UTF-8: the export reads the file the bytes name.
void TestDesignExport::readsTheDesignByItsExactBytes()
{
    QTemporaryDir dir;
    const QByteArray design = QFile::encodeName(dir.path()) + "/caf\xe9.kumi";
    WritePatternFile(NativePath::FromBytes(design), ThreadsToldApart());
    const QString output = dir.filePath("design.png");
    QCOMPARE(ExportDesign({QFile::encodeName(output), design}), 0);

    const QImage image(output);
    QCOMPARE(ColourAtCentre(image, CellFigure(20)), ScreenColor(CellColourOf(ThreadMap[20])));
}

void TestDesignExport::failuresSayWhyAndLeaveNothing_data()
{
    // clang-format off
    QTest::addColumn<QString>("output");  // in the fixture's folder
    QTest::addColumn<std::optional<int>>("size");
    QTest::addColumn<QString>("reason");
    const std::optional<int> none;
    QTest::newRow("unknown suffix") << "design.jpg" << none << "unknown format";
    QTest::newRow("no suffix") << "design" << none << "unknown format";
    // Unwritable for root too: a folder that is missing, or is a regular file.
    QTest::newRow("missing folder") << "missing/design.png" << none << "";
    QTest::newRow("folder is a file") << "pattern.kumi/design.svg" << none << "";
    QTest::newRow("a folder") << "." << none << "unknown format";
    QTest::newRow("a folder named as a picture") << "folder.png" << none << "";
    QTest::newRow("size of a sheet") << "design.pdf" << std::optional<int>(500) << "--size";
    QTest::newRow("size too small") << "design.png" << std::optional<int>(15) << "--size";
    QTest::newRow("size too large") << "design.svg" << std::optional<int>(8193) << "--size";
    // clang-format on
}

void TestDesignExport::failuresSayWhyAndLeaveNothing()
{
    QFETCH(QString, output);
    QFETCH(std::optional<int>, size);
    QFETCH(QString, reason);
    ExportFixture f;
    QVERIFY(QDir(f.dir.path()).mkdir("folder.png"));
    const QStringList before = f.Entries();

    StderrCapture stderrOutput;
    const int status = f.Export(f.dir.filePath(output), size);
    const QString message = stderrOutput.Take();

    QCOMPARE(status, 1);
    QVERIFY2(message.startsWith("kumi16: cannot export to " + f.dir.filePath(output) + ": "),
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

    StderrCapture stderrOutput;
    int status = 0;
    {
        FileSizeLimit limit(4000);
        status = f.Export(f.dir.filePath(output));
    }
    const QString message = stderrOutput.Take();

    QCOMPARE(status, 1);
    QVERIFY2(message.startsWith("kumi16: cannot export to " + f.dir.filePath(output) + ": "),
             qPrintable(message));
    QVERIFY2(!message.contains("Unknown error") && message.count('\n') == 1, qPrintable(message));
    QCOMPARE(f.Entries(), before);
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), old);
}

QTEST_MAIN(TestDesignExport)
#include "tst_designexport.moc"
