// SPDX-License-Identifier: MIT
#include "mainwindow.h"

#include "clientarea.h"
#include "fixedframe.h"
#include "formbuilder.h"
#include "formcontrols.h"
#include "frameextents.h"
#include "shapewidget.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>

namespace {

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

MainWindow::MainWindow(PlatformServices& platform, QWidget* parent)
    : QMainWindow(parent), platform_(platform)
{
    // A fixed single frame: minimise and close, no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(Form::Caption);
    setWindowIcon(ApplicationIcon());

    auto* clientArea = new ClientArea(this);
    setCentralWidget(clientArea);
    const BuiltForm built = BuildForm(this, clientArea);
    setMenuBar(built.menuBar);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    KeepComponents(built);
    ConnectControls(built);

    state_.SetListener(this);
    ShowDesignAndAcceptDroppedFiles();
}

MainWindow::~MainWindow() { state_.SetListener(nullptr); }

// The builder made the components; the window keeps those that show the design.
void MainWindow::KeepComponents(const BuiltForm& built)
{
    cells_ = built.cells;
    markers_ = built.markers;
    swatch_ = built.swatch;
}

// Start-up: the markers take the colours of their threads' first cells, and
// files may be dropped from now on.
void MainWindow::ShowDesignAndAcceptDroppedFiles()
{
    state_.SyncMarkersFromCells();
    setAcceptDrops(true);
}

// Each change repaints only the shape that shows it.
void MainWindow::CellColorChanged(int cell) { cells_[cell]->SetBrushColor(state_.CellColor(cell)); }

void MainWindow::ThreadColorChanged(int t) { markers_[t]->SetBrushColor(state_.ThreadColor(t)); }

void MainWindow::CurrentColorChanged() { swatch_->SetBrushColor(state_.CurrentColor()); }

void MainWindow::showEvent(QShowEvent* event)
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
void MainWindow::PlaceOnDesktop()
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
