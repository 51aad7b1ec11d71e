// SPDX-License-Identifier: MIT
#include "bytefixtures.h"
#include "formfixture.h"
#include "modaldialog.h"
#include "movingnames.h"
#include "nosettings.h"
#include "patternfile.h"
#include "qtplatformservices.h"
#include "shapewidget.h"
#include "twodesigns.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>

#include <dirent.h>
#include <functional>
#include <new>
#include <optional>
#include <stdexcept>
#include <unistd.h>

namespace {

// Drives the Open, Save and Save As commands, file drops and the file given at start, mostly on a
// window with a fake platform that answers the dialogs and records them and the error boxes. A
// test sets the answers, triggers a menu item and then compares the caption, the state, the
// recorded calls and the files in its own folder. The rule running through them is that opening or
// dropping makes a file current, Save As does not, and a failing command leaves the design as it
// was. The last test uses the real file dialog.
const QString Suffix = " - Составление узора кумихимо из 16 ниток";
const QString InitialCaption = "Составление узора кумихимо из 16 ниток";
const TColor Red = 0x0000FF;
const TColor Green = 0x00FF00;

void WriteText(const QString& path, const QByteArray& text) { QVERIFY(WriteBytes(path, text)); }

// A design file whose every cell and thread holds 'color'.
void WriteDesign(const NativePath& path, TColor color)
{
    WritePatternFile(path, DesignWithAll(color));
}

// The names in a folder as the file system holds them, not as QDir shows them.
QList<QByteArray> NativeNames(const QString& folder)
{
    QList<QByteArray> names;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    // A folder that could not be opened yields no names; the conditional keeps readdir away from a
    // null pointer.
    while (const dirent* entry = dir ? ::readdir(dir) : nullptr) {
        if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
            names << entry->d_name;
    }
    if (dir)
        ::closedir(dir);
    return names;
}

// QTemporaryDir cannot remove a name that is not UTF-8.
struct RemovedOnExit {
    NativePath path;
    // Runs when the test function returns, even after a failed check, and so before cleanup()
    // removes the folder. If the file was never created, unlink merely fails.
    ~RemovedOnExit() { ::unlink(path.CString()); }
};

void Drop(QWidget* target, const QList<QUrl>& urls)
{
    QMimeData data;
    data.setUrls(urls);
    const QPointF at = target->rect().center();
    // The drag has to enter first: by this event Qt settles which widget takes the drop, which may
    // be a parent of the target. Both events are handled before sendEvent returns, so the data can
    // live on the stack.
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &drop);
}

// Opens the file "caf\xe9.kumi" in 'folder' one way or another.
using OpenAction = std::function<void(FormFixture&, const QString& folder)>;

// Puts something at a path.
using PathMaker = std::function<void(const QString& path)>;

}  // namespace

// QFETCH can only fetch types known to Qt's meta-type system; the same holds for PathMaker.
Q_DECLARE_METATYPE(OpenAction)
Q_DECLARE_METATYPE(PathMaker)

class TestDocumentCommands : public QObject {
    Q_OBJECT

private slots:
    // As the program does at start-up: the real file dialog would otherwise
    // keep its history in the user's QtProject.conf.
    void initTestCase() { KeepNoSettings(); }
    // Each test starts in an empty folder of its own.
    void init()
    {
        dir_.emplace();
        QVERIFY(dir_->isValid());
    }
    // Removes the folder after each test and row instead of leaving the last one to the
    // destructor.
    void cleanup() { dir_.reset(); }

    void cancelledDialogsChangeNothing();
    void saveWithoutACurrentFileAsksEveryTime();
    void saveWritesTheOpenedFileNotTheSavedAsOne();
    void openShowsThreadsAndCellsAsTheFileHasThem();
    void openingANameThatDoesNotExistGives100AndSaveCreatesIt();
    void dropOpensTheFirstFileOverAnyControl();
    void dropWithoutALocalFileChangesNothing();
    void nameThatIsNotUtf8IsTheFileReadAndSaved_data();
    void nameThatIsNotUtf8IsTheFileReadAndSaved();
    void anythingThrownInACommandShowsTheErrorBox_data();
    void anythingThrownInACommandShowsTheErrorBox();
    void fileGivenAtStartOpensAsADropDoes_data();
    void fileGivenAtStartOpensAsADropDoes();
    void failedSaveShowsTheErrorAndKeepsEverything_data();
    void failedSaveShowsTheErrorAndKeepsEverything();
    void saveLeavesAFileAnotherProgramPutThereAlone();
    void fileOverTheSizeLimitOpensAsAnUnreadableOne_data();
    void fileOverTheSizeLimitOpensAsAnUnreadableOne();
    void captionShowsAPathWithThePlaceholderText();
    void realFileDialogTakesATypedName();

private:
    QString Path(const QString& name) const { return dir_->filePath(name); }
    std::optional<QTemporaryDir> dir_;
};

void TestDocumentCommands::cancelledDialogsChangeNothing()
{
    FormFixture f;
    f.form.State().RecolorThread(2, Red);
    // N3 is Open, N2 is Save As and N10 is Save. With no answer set, the fake dialogs behave as
    // cancelled.
    f.MenuItem("N3")->trigger();
    f.MenuItem("N2")->trigger();
    f.MenuItem("N10")->trigger();
    QCOMPARE(f.platform.fileDialogs, (QStringList{"open", "save", "save"}));
    QCOMPARE(f.form.windowTitle(), InitialCaption);
    QCOMPARE(f.form.State().ThreadColor(2), Red);
    QVERIFY(QDir(dir_->path()).isEmpty());
}

void TestDocumentCommands::saveWithoutACurrentFileAsksEveryTime()
{
    FormFixture f;
    f.platform.saveAnswer = Path("new.kumi");
    f.MenuItem("N10")->trigger();  // Save before any Open behaves as Save As
    f.MenuItem("N2")->trigger();
    f.MenuItem("N10")->trigger();  // Save As did not make the file current
    QCOMPARE(f.platform.fileDialogs, (QStringList{"save", "save", "save"}));
    // The first dialog offers no name; later ones offer the name last chosen, although that file
    // is not the current one.
    QCOMPARE(f.platform.fileNamesOffered, (QStringList{"", Path("new.kumi"), Path("new.kumi")}));
    QCOMPARE(f.form.windowTitle(), InitialCaption);
    // 16777215 is 0xFFFFFF: a new design starts with white cells.
    QVERIFY(ReadBytes(Path("new.kumi")).startsWith("[Pattern]\r\nCell-1=16777215\r\n"));
}

void TestDocumentCommands::saveWritesTheOpenedFileNotTheSavedAsOne()
{
    WriteDesign(Path("a.kumi"), Green);
    FormFixture f;
    f.form.State().SetCurrentColor(Red);
    f.platform.openAnswer = Path("a.kumi");
    f.MenuItem("N3")->trigger();
    QCOMPARE(f.form.windowTitle(), Path("a.kumi") + Suffix);
    // Cell 20 belongs to thread 1. The file replaces the cells' colours, but the colour selected
    // for painting stays, as the next line checks.
    QCOMPARE(f.form.State().CellColor(20), Green);
    QCOMPARE(f.form.State().CurrentColor(), Red);

    // Changed after opening, so b.kumi must hold the design in memory and not a copy of a.kumi.
    f.form.State().RecolorThread(1, Red);
    f.platform.saveAnswer = Path("b.kumi");
    f.MenuItem("N2")->trigger();
    QCOMPARE(f.form.windowTitle(), Path("a.kumi") + Suffix);

    const PatternState b = ReadDesign(Path("b.kumi")).design;
    QCOMPARE(b.ThreadColor(1), Red);
    // Cell 60 is another of thread 1's cells: recolouring a thread changes its cells along with
    // its marker.
    QCOMPARE(b.CellColor(60), Red);

    f.form.State().RecolorThread(2, Red);
    f.MenuItem("N10")->trigger();  // no dialog: writes a.kumi
    QCOMPARE(f.platform.fileDialogs, (QStringList{"open", "save"}));
    const PatternState a = ReadDesign(Path("a.kumi")).design;
    QCOMPARE(a.ThreadColor(2), Red);
    // The change made before Save As goes into a.kumi too, since saving under another name neither
    // drops nor settles it.
    QCOMPARE(a.ThreadColor(1), Red);
    QCOMPARE(a.ThreadColor(3), Green);
    QCOMPARE(f.form.State().CurrentColor(), Red);
}

void TestDocumentCommands::openShowsThreadsAndCellsAsTheFileHasThem()
{
    // Thread 3 differs from its cells, and there is no Stencil for the rest.
    WriteText(Path("odd.kumi"), "[Pattern]\r\nCell-3=255\r\nCell-19=65280\r\n");
    FormFixture f;
    f.platform.openAnswer = Path("odd.kumi");
    f.MenuItem("N3")->trigger();
    QCOMPARE(PaintedColour(f.Cell(3)), ScreenColor(255));
    QCOMPARE(PaintedColour(f.Cell(19)), ScreenColor(65280));
    // A cell without an entry reads as 100, not as the white of a new design.
    QCOMPARE(PaintedColour(f.Cell(1)), ScreenColor(100));
    for (int t = 1; t <= ThreadCount; ++t)
        QCOMPARE(PaintedColour(f.Marker(t)), ScreenColor(100));  // no sync after reading
}

void TestDocumentCommands::openingANameThatDoesNotExistGives100AndSaveCreatesIt()
{
    FormFixture f;
    // Kept to show that opening leaves the selected colour alone even when everything else becomes
    // 100.
    const TColor current = f.form.State().CurrentColor();
    f.platform.openAnswer = Path("later.kumi");
    f.MenuItem("N3")->trigger();
    for (int n = 1; n <= CellCount; ++n)
        QCOMPARE(f.form.State().CellColor(n), 100);
    for (int t = 1; t <= ThreadCount; ++t)
        QCOMPARE(f.form.State().ThreadColor(t), 100);
    QCOMPARE(f.form.State().CurrentColor(), current);
    QCOMPARE(f.form.windowTitle(), Path("later.kumi") + Suffix);

    f.MenuItem("N10")->trigger();
    // The file is created only now, under the name opened earlier, and with the 100s that stood in
    // for its content.
    QVERIFY(ReadBytes(Path("later.kumi")).startsWith("[Pattern]\r\nCell-1=100\r\n"));
    QCOMPARE(f.platform.fileDialogs, QStringList{"open"});
}

void TestDocumentCommands::dropOpensTheFirstFileOverAnyControl()
{
    WriteDesign(Path("first.kumi"), Green);
    WriteDesign(Path("second.kumi"), Red);
    WriteText(Path("notes.txt"), "[Stencil]\nThread-5=7\n");
    FormFixture f;

    // Dropped on a cell and not on the window, with three files at once: only the first may be
    // opened.
    Drop(f.Cell(20),
         {QUrl::fromLocalFile(Path("first.kumi")), QUrl::fromLocalFile(Path("second.kumi")),
          QUrl::fromLocalFile(Path("notes.txt"))});
    QCOMPARE(f.form.windowTitle(), Path("first.kumi") + Suffix);
    QCOMPARE(f.form.State().ThreadColor(1), Green);
    f.form.State().RecolorThread(2, Red);
    f.MenuItem("N10")->trigger();  // the dropped file is the current one: no dialog
    QCOMPARE(ReadDesign(Path("first.kumi")).design.ThreadColor(2), Red);

    // Any name is read all the same.
    Drop(f.Find("Stanok"), {QUrl::fromLocalFile(Path("notes.txt"))});
    QCOMPARE(f.form.windowTitle(), Path("notes.txt") + Suffix);
    // The name needs no .kumi ending and the lines may end in a bare line feed. Only thread 5 has
    // an entry, so the rest reads as 100.
    QCOMPARE(f.form.State().ThreadColor(5), 7);
    QCOMPARE(f.form.State().CellColor(1), 100);

    // A drop does not change what the open dialog offers.
    f.MenuItem("N3")->trigger();
    // The name offered is still empty, although two files have been dropped by now.
    QCOMPARE(f.platform.fileNamesOffered, QStringList{""});
}

void TestDocumentCommands::dropWithoutALocalFileChangesNothing()
{
    FormFixture f;
    f.form.State().RecolorThread(4, Red);
    // A web address has no local path, and the second drop carries no address at all; neither may
    // become the current file.
    Drop(f.form.centralWidget(), {QUrl("http://kumi.test/pattern.kumi")});
    Drop(f.form.centralWidget(), {});
    QCOMPARE(f.form.windowTitle(), InitialCaption);
    QCOMPARE(f.form.State().ThreadColor(4), Red);
    f.MenuItem("N10")->trigger();  // no current file: Save asks for a name
    QCOMPARE(f.platform.fileDialogs, QStringList{"save"});
}

void TestDocumentCommands::nameThatIsNotUtf8IsTheFileReadAndSaved_data()
{
    // clang-format off
    // How a file is opened, given its folder; the name is "caf\xe9.kumi".
    QTest::addColumn<OpenAction>("open");
    QTest::newRow("dropped as file:///.../caf%E9.kumi")
        << OpenAction([](FormFixture& f, const QString& folder) {
               // The slashes stay as they are so that the result is still a path. The file name is
               // added already encoded, because encoding it again would turn %E9 into %25E9.
               const QByteArray encoded = QUrl::toPercentEncoding(QFile::encodeName(folder), "/");
               Drop(f.form.centralWidget(), {QUrl::fromEncoded("file://" + encoded + "/caf%E9.kumi")});
           });
    QTest::newRow("chosen in the open dialog, which shows caf\uFFFD.kumi")
        << OpenAction([](FormFixture& f, const QString& folder) {
               // The text has U+FFFD where the name has the byte 0xE9, so no file has exactly this
               // name; opening must find the real one from it.
               f.platform.openAnswer = folder + u"/caf\uFFFD.kumi"_qs;
               f.MenuItem("N3")->trigger();
           });
    // clang-format on
}

void TestDocumentCommands::nameThatIsNotUtf8IsTheFileReadAndSaved()
{
    QFETCH(OpenAction, open);
    // Built from bytes, since a QString could not carry the lone byte 0xE9 to the file system and
    // back.
    const NativePath latin1 =
        NativePath::FromBytes(QFile::encodeName(dir_->path()) + "/caf\xe9.kumi");
    const RemovedOnExit remove{latin1};
    WriteDesign(latin1, Green);
    FormFixture f;

    open(f, dir_->path());
    QCOMPARE(f.form.State().ThreadColor(7), Green);
    QCOMPARE(f.form.windowTitle(), Path(u"caf\uFFFD.kumi"_qs) + Suffix);

    f.form.State().RecolorThread(7, Red);
    f.MenuItem("N10")->trigger();
    // Read back by the original bytes: a save under the displayed name would leave thread 7 green
    // here.
    const PatternState saved = ReadDesign(latin1).design;
    QCOMPARE(saved.ThreadColor(7), Red);
    QCOMPARE(NativeNames(dir_->path()), QList<QByteArray>{"caf\xe9.kumi"});  // no "caf\uFFFD.kumi"
    QVERIFY(f.platform.errorBoxes.isEmpty());
}

void TestDocumentCommands::anythingThrownInACommandShowsTheErrorBox_data()
{
    // clang-format off
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<std::function<void()>>("fault");
    QTest::addColumn<QString>("text");
    QTest::newRow("Open, out of memory")
        << "N3" << std::function<void()>([] { throw std::bad_alloc(); }) << "Out of memory.";
    // The exception's text has no full stop; the message box adds one.
    QTest::newRow("Save As, a standard exception")
        << "N2" << std::function<void()>([] { throw std::runtime_error("Disk on fire"); })
        << "Disk on fire.";
    // An int has no what(), so a handler for std::exception would miss it and only a general text
    // can be shown.
    QTest::newRow("Save without a current file, anything else thrown")
        << "N10" << std::function<void()>([] { throw 7; }) << "Unexpected error.";
    // clang-format on
}

void TestDocumentCommands::anythingThrownInACommandShowsTheErrorBox()
{
    QFETCH(QString, menuItem);
    QFETCH(std::function<void()>, fault);
    QFETCH(QString, text);
    FormFixture f;
    f.form.State().RecolorThread(3, Red);
    // Thrown from inside the file dialog, so it passes through the command on its way out. An
    // exception must not travel on into Qt's event handling.
    f.platform.whileFileDialogShows = fault;

    f.form.findChild<QAction*>(menuItem)->trigger();

    // The fake platform records a box as title, a bar and text.
    QCOMPARE(f.platform.errorBoxes,
             QStringList{QGuiApplication::applicationDisplayName() + "|" + text});
    QCOMPARE(f.form.State().ThreadColor(3), Red);
    QCOMPARE(f.form.windowTitle(), InitialCaption);
    QVERIFY(QDir(dir_->path()).isEmpty());
    f.platform.whileFileDialogShows = nullptr;  // the program goes on
    f.platform.saveAnswer = Path("after.kumi");
    // The same window must still carry out a command after the error.
    f.MenuItem("N2")->trigger();
    QVERIFY(QFile::exists(Path("after.kumi")));
}

void TestDocumentCommands::fileGivenAtStartOpensAsADropDoes_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("a design") << QByteArray("design.kumi");
    QTest::newRow("a name that does not exist") << QByteArray("missing.kumi");
    QTest::newRow("a design whose name is not UTF-8") << QByteArray("caf\xe9.kumi");
    // clang-format on
}

void TestDocumentCommands::fileGivenAtStartOpensAsADropDoes()
{
    QFETCH(QByteArray, name);
    const QByteArray folder = QFile::encodeName(dir_->path()) + '/';
    const NativePath path = NativePath::FromBytes(folder + name);
    const RemovedOnExit remove{path};
    if (name != "missing.kumi")
        WriteDesign(path, Green);
    // The window that gets the drop serves as the model: its caption must equal that of the window
    // given the file at start.
    FormFixture dropped;
    const QUrl url = QUrl::fromEncoded("file://" + (folder + name).toPercentEncoding("/"));
    Drop(dropped.form.centralWidget(), {url});
    // Declared before the window that refers to it, so it is destroyed after it.
    FakePlatform platform;
    MainWindow given(platform);  // not shown yet, as at start-up
    given.OpenFileGivenAtStart(path);

    QCOMPARE(given.windowTitle(), path.DisplayText() + Suffix);
    QCOMPARE(given.windowTitle(), dropped.form.windowTitle());
    // The missing file was never written, so its cells and markers read as 100; the other rows
    // hold green throughout.
    const TColor expected = name == "missing.kumi" ? 100 : Green;
    for (int n = 1; n <= CellCount; ++n)
        QCOMPARE(PaintedColour(given.findChild<ShapeWidget*>(CellShape(n).name)),
                 ScreenColor(expected));
    for (int t = 1; t <= ThreadCount; ++t)
        QCOMPARE(PaintedColour(given.findChild<ShapeWidget*>(MarkerShape(t).name)),
                 ScreenColor(expected));

    // The file given is the current one, by its bytes: Save writes it, asking nothing.
    given.State().RecolorThread(2, Red);
    given.Save();
    QCOMPARE(platform.fileDialogs, QStringList());
    QCOMPARE(platform.errorBoxes, QStringList());
    const PatternState saved = ReadDesign(path).design;
    QCOMPARE(saved.ThreadColor(2), Red);
    // Thread 3 was not touched, so the file must hold what was opened: green, or 100 in a file
    // that this save has just created.
    QCOMPARE(saved.ThreadColor(3), expected);
}

void TestDocumentCommands::failedSaveShowsTheErrorAndKeepsEverything_data()
{
    // clang-format off
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("text");
    QTest::newRow("a folder") << "folder" << "Unable to write to %1.";
    QTest::newRow("a missing folder") << "missing/x.kumi" << "Unable to write to %1.";
    // The expected text has no full stop of its own: the name already ends in one, and the message
    // must not show two.
    QTest::newRow("a name ending in a dot") << "missing/x." << "Unable to write to %1";
    // clang-format on
}

void TestDocumentCommands::failedSaveShowsTheErrorAndKeepsEverything()
{
    QFETCH(QString, target);
    QFETCH(QString, text);
    // Only "folder" is made. Saving onto it fails because it is a directory, and the other rows
    // fail because "missing" does not exist.
    QDir(dir_->path()).mkpath("folder");
    WriteDesign(Path("a.kumi"), Green);
    const QByteArray before = ReadBytes(Path("a.kumi"));

    FormFixture f;
    f.platform.openAnswer = Path("a.kumi");
    f.MenuItem("N3")->trigger();
    f.form.State().RecolorThread(9, Red);

    f.platform.saveAnswer = Path(target);
    f.MenuItem("N2")->trigger();
    QCOMPARE(f.platform.errorBoxes,
             QStringList{QGuiApplication::applicationDisplayName() + "|" + text.arg(Path(target))});
    QCOMPARE(f.form.State().ThreadColor(9), Red);
    QCOMPARE(f.form.windowTitle(), Path("a.kumi") + Suffix);
    // The failed Save As must not fall back on the current file, which keeps its old bytes
    // although thread 9 has changed in memory.
    QCOMPARE(ReadBytes(Path("a.kumi")), before);
    QVERIFY(f.form.isVisible());
}

// Another program renames its file over the design at the moment the save
// puts the new file in place: Save shows the error, and that program's file
// stays as it left it, with nothing beside it.
void TestDocumentCommands::saveLeavesAFileAnotherProgramPutThereAlone()
{
    WriteDesign(Path("a.kumi"), Green);
    const QByteArray other = "[Other]\r\nWritten=elsewhere\r\n";
    WriteText(Path("other"), other);
    FormFixture f;
    f.platform.openAnswer = Path("a.kumi");
    f.MenuItem("N3")->trigger();
    f.form.State().RecolorThread(9, Red);

    // Runs the move in the middle of the save, just as it renames, a moment that two separate
    // programs would hit only by chance.
    movingnames::OnNext(movingnames::At::Rename, [&] {
        QVERIFY(::rename(QFile::encodeName(Path("other")).constData(),
                         QFile::encodeName(Path("a.kumi")).constData())
                == 0);
    });
    f.MenuItem("N10")->trigger();

    // The hook is cleared once it runs, so one that is still set means the save never came to its
    // rename.
    QVERIFY2(!movingnames::next.move, "the save never put a file in place");
    QCOMPARE(f.platform.errorBoxes, QStringList{QGuiApplication::applicationDisplayName()
                                                + "|Unable to write to " + Path("a.kumi") + "."});
    QCOMPARE(ReadBytes(Path("a.kumi")), other);
    // Listed by raw names, hidden ones included: "other" has been moved onto a.kumi, and the
    // save's own temporary must be gone.
    QCOMPARE(NativeNames(dir_->path()), QList<QByteArray>{"a.kumi"});
    QCOMPARE(f.form.State().ThreadColor(9), Red);
}

void TestDocumentCommands::fileOverTheSizeLimitOpensAsAnUnreadableOne_data()
{
    QTest::addColumn<PathMaker>("make");
    // clang-format off
    QTest::newRow("a design with notes, one byte over the limit") << PathMaker([](const QString& path) {
        WriteDesign(path, Green);
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        // Pads the design to exactly one byte over the limit: a design of 2000 bytes would get
        // LargestDesignFile - 1999 semicolons. Its entries stay valid, so only the size can be the
        // reason for refusing it.
        QVERIFY(file.write(QByteArray(LargestDesignFile + 1 - file.size(), ';')) > 0);
    });
    QTest::newRow("a folder, which cannot be read") << PathMaker([](const QString& path) {
        QVERIFY(QDir().mkdir(path));
    });
    // clang-format on
}

// Opening shows no message and every thread dark red; the save that follows
// fails with the usual message and leaves the file as it was.
void TestDocumentCommands::fileOverTheSizeLimitOpensAsAnUnreadableOne()
{
    QFETCH(PathMaker, make);
    const QString path = Path("design.kumi");
    make(path);
    const QByteArray before = ReadBytes(path);

    FormFixture f;
    f.platform.openAnswer = path;
    f.MenuItem("N3")->trigger();
    QCOMPARE(f.platform.errorBoxes, QStringList());
    // The oversized design holds green, so 100 in every cell shows that none of it was used.
    for (int n = 1; n <= CellCount; ++n)
        QCOMPARE(PaintedColour(f.Cell(n)), ScreenColor(100));
    for (int t = 1; t <= ThreadCount; ++t)
        QCOMPARE(PaintedColour(f.Marker(t)), ScreenColor(100));
    QCOMPARE(f.form.windowTitle(), path + Suffix);

    f.MenuItem("N10")->trigger();
    QCOMPARE(f.platform.errorBoxes, QStringList{QGuiApplication::applicationDisplayName()
                                                + "|Unable to write to " + path + "."});
    QCOMPARE(ReadBytes(path), before);
}

void TestDocumentCommands::captionShowsAPathWithThePlaceholderText()
{
    FormFixture f;
    f.platform.openAnswer = Path("a[*]b.kumi");
    f.MenuItem("N3")->trigger();
    // Qt treats [*] in a window title as the place for its "modified" mark and removes it when
    // showing the title. windowTitle() would return the text as set, so the title handed to the
    // window system is compared.
    QCOMPARE(f.form.windowHandle()->title(), Path("a[*]b.kumi") + Suffix);
}

void TestDocumentCommands::realFileDialogTakesATypedName()
{
    QtPlatformServices platform;
    FileDialogSettings save{.confirmOverwrite = true};
    FileDialogSettings open;
    // The dialog is pointed at the current folder below, so typed names end up in the test's own
    // folder.
    QDir::setCurrent(dir_->path());

    // Once the dialog is up: types a name into its name field and confirms.
    bool typed = false;
    auto typeName = [&typed](const QString& name) {
        typed = false;
        // The name is captured by value because this runs later, when the dialog is open and
        // typeName has already returned.
        WhenModalOpens<QFileDialog>([name, &typed](QFileDialog* dialog) {
            dialog->setDirectory(QDir::currentPath());
            auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
            // A dialog without this field cannot be typed into. Rejecting it lets the waiting call
            // return, and the test fails instead of hanging.
            if (!edit) {
                dialog->reject();
                return;
            }
            // Clears a name the dialog may have filled in, which the typed one would otherwise be
            // added to.
            edit->clear();
            QTest::keyClicks(edit, name);
            QTest::keyClick(edit, Qt::Key_Return);
            typed = true;
        });
    };

    typeName("typed");
    QVERIFY(platform.ExecuteSaveDialog(nullptr, save));
    // Tells a name that was really typed from a dialog that closed for another reason.
    QVERIFY(typed);
    QCOMPARE(save.fileName, Path("typed.kumi"));  // the default extension is added

    typeName("absent");  // the open dialog takes a name that does not exist
    QVERIFY(platform.ExecuteOpenDialog(nullptr, open));
    QVERIFY(typed);
    // The open dialog adds the extension as well, and passes on the name although no such file
    // exists.
    QCOMPARE(open.fileName, Path("absent.kumi"));
}

QTEST_MAIN(TestDocumentCommands)
#include "tst_documentcommands.moc"
