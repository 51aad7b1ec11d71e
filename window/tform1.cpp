// SPDX-License-Identifier: MIT
#include "tform1.h"

#include "clientarea.h"
#include "fixedframe.h"
#include "formbuilder.h"
#include "formdescription.h"
#include "frameextents.h"
#include "tlabel.h"
#include "tshape.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>

namespace {

// A component the window's code needs; a form without it ends the program at once,
// naming it, rather than with a crash at the first press.
template <typename T>
T* Component(const BuiltForm& built, const QString& name)
{
    T* component = qobject_cast<T*>(built.controls.value(name));
    if (!component)
        qFatal("The form has no %s named %s", T::staticMetaObject.className(), qPrintable(name));
    return component;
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

// The builder made the components; the window keeps those its code uses. Cells
// and markers are found by their numbers in the form's table.
void TForm1::KeepComponents(const BuiltForm& built)
{
    for (int n = 1; n <= CellCount; ++n)
        Shape[n] = Component<TShape>(built, CellControl(n).name);
    for (int t = 1; t <= ThreadCount; ++t)
        thread[t] = Component<TShape>(built, MarkerControl(t).name);
    ActiveColor = Component<TShape>(built, "ActiveColor");
    Label1 = Component<TLabel>(built, "Label1");
    Label5 = Component<TLabel>(built, "Label5");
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
