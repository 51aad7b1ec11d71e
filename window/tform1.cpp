// SPDX-License-Identifier: MIT
#include "tform1.h"

#include "clientarea.h"
#include "fixedframe.h"
#include "formbuilder.h"
#include "formdescription.h"
#include "frameextents.h"
#include "tgroupbox.h"
#include "timage.h"
#include "tlabel.h"
#include "tshape.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>

TForm1* Form1 = nullptr;

namespace {

template <typename T>
T* Component(const BuiltForm& built, const QString& name)
{
    return qobject_cast<T*>(built.controls.value(name));
}

// The pictures are read as PNG by name: QIcon::addFile() would ask every
// image format plugin whether it knows the file, loading them all, which
// costs more at start-up than the rest of the window.
QIcon ApplicationIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48})
        icon.addPixmap(
            QPixmap(QString(":/assets/icons/hicolor/%1x%1/apps/kumi16.png").arg(size), "PNG"));
    return icon;
}

}  // namespace

TForm1::TForm1(PlatformServices& platform, QWidget* parent)
    : QMainWindow(parent), platform_(platform)
{
    // A fixed single frame: minimise and close, no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(Form::Caption);
    setWindowIcon(ApplicationIcon());

    clientArea_ = new ClientArea(this);
    setCentralWidget(clientArea_);
    const BuiltForm built = BuildForm(*this, clientArea_);
    setMenuBar(built.menuBar);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    KeepComponents(built);

    state_.SetListener(this);
    FormCreate();
}

TForm1::~TForm1() { state_.SetListener(nullptr); }

// The builder made the components; the window keeps each under its form name.
void TForm1::KeepComponents(const BuiltForm& built)
{
    for (int n = 1; n <= CellCount; ++n)
        Shape[n] = Component<TShape>(built, QString("Shape%1").arg(n));
    for (int t = 1; t <= ThreadCount; ++t)
        thread[t] = Component<TShape>(built, QString("thread%1").arg(t));
    Stanok = Component<TShape>(built, "Stanok");
    ActiveColor = Component<TShape>(built, "ActiveColor");
    GroupBox1 = Component<TGroupBox>(built, "GroupBox1");
    GroupBox2 = Component<TGroupBox>(built, "GroupBox2");
    GroupBox3 = Component<TGroupBox>(built, "GroupBox3");
    GroupBox5 = Component<TGroupBox>(built, "GroupBox5");
    Label1 = Component<TLabel>(built, "Label1");
    Label2 = Component<TLabel>(built, "Label2");
    Label3 = Component<TLabel>(built, "Label3");
    Label4 = Component<TLabel>(built, "Label4");
    Label5 = Component<TLabel>(built, "Label5");
    Label6 = Component<TLabel>(built, "Label6");
    Label7 = Component<TLabel>(built, "Label7");
    Image1 = Component<TImage>(built, "Image1");
    KeepMenu(built);
}

void TForm1::KeepMenu(const BuiltForm& built)
{
    MainMenu1 = built.menuBar;
    N1 = built.menu;
    N2 = built.menuItems.value("N2");
    N3 = built.menuItems.value("N3");
    N4 = built.menuItems.value("N4");
    N5 = built.menuItems.value("N5");
    N6 = built.menuItems.value("N6");
    N7 = built.menuItems.value("N7");
    N8 = built.menuItems.value("N8");
    N9 = built.menuItems.value("N9");
    N10 = built.menuItems.value("N10");
}

// Start-up: the markers take the colours of their threads' first cells, and
// files may be dropped from now on.
void TForm1::ShowDesignAndAcceptDroppedFiles()
{
    state_.SyncMarkersFromCells();
    setAcceptDrops(true);
}

// Each change repaints only the shape that shows it.
void TForm1::CellColorChanged(int cell) { Shape[cell]->SetBrushColor(state_.CellColor(cell)); }

void TForm1::ThreadColorChanged(int t) { thread[t]->SetBrushColor(state_.ThreadColor(t)); }

void TForm1::CurrentColorChanged() { ActiveColor->SetBrushColor(state_.CurrentColor()); }

void TForm1::showEvent(QShowEvent* event)
{
    OfferNoResize(*this);
    if (!placed_) {
        placed_ = true;
        PlaceOnDesktop();
    }
    QMainWindow::showEvent(event);
}

// Centred on the whole virtual desktop when first shown, but never above or
// left of its top left corner, frame and title bar included. The position is
// not remembered.
void TForm1::PlaceOnDesktop()
{
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    // Before the first mapping Qt knows no frame; the window manager may tell.
    const QMargins frame = ExpectedFrameMargins(*this);
    const QSize outer = frameGeometry().size().grownBy(frame);
    const int x = desktop.left() + desktop.width() / 2 - outer.width() / 2;
    const int y = desktop.top() + desktop.height() / 2 - outer.height() / 2;
    // Qt then places the inside of the frame, and the frame goes round it.
    move(std::max(x, desktop.left()) + frame.left(), std::max(y, desktop.top()) + frame.top());
}
