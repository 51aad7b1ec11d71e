// SPDX-License-Identifier: MIT
// What the form's controls do. Each control is connected by the role the form's
// tables give it (formcontrols.cpp, formmenu.cpp), so that the compiler checks
// every connection; the document commands (Open, Save, Save As, dropped files)
// live in mainwindow_document.cpp.
#include "mainwindow.h"

#include "formbuilder.h"
#include "shapewidget.h"
#include "textlabel.h"

#include <QAction>

// A press on a marker recolours its thread, one on a cell its cell's thread, and
// one on the swatch asks for the current colour. Links open their pages, and a
// link of text turns blue under the pointer; a menu item does its action.
void MainWindow::ConnectControls(const BuiltForm& built)
{
    for (int t = 1; t <= ThreadCount; ++t)
        connect(markers_[t], &ShapeWidget::pressed, this,
                [this, t] { RecolorThreadInCurrentColor(t); });
    for (int n = 1; n <= CellCount; ++n)
        connect(cells_[n], &ShapeWidget::pressed, this, [this, n] { RecolorThreadOfCell(n); });
    connect(swatch_, &ShapeWidget::pressed, this, &MainWindow::PickCurrentColor);
    for (const BuiltLink& link : built.links) {
        const WebLink page = link.page;
        connect(link.control, &ClickableControl::clicked, this,
                [this, page] { OpenWebPage(page); });
    }
    for (TextLabel* label : built.linkLabels) {
        connect(label, &TextLabel::pointerEntered, this, [label] { ShowLinkAsHovered(label); });
        connect(label, &TextLabel::pointerLeft, this, [label] { ShowLinkAsNormal(label); });
    }
    for (const BuiltMenuItem& item : built.menuItems) {
        const MenuAction action = item.action;
        connect(item.item, &QAction::triggered, this, [this, action] { Choose(action); });
    }
}

void MainWindow::Choose(const MenuAction& action)
{
    if (const auto* command = std::get_if<FormCommand>(&action))
        (this->*(*command))();
    else if (const auto* page = std::get_if<WebLink>(&action))
        OpenWebPage(*page);
}

// Only the first of the dropped files is opened, whatever its name.
void MainWindow::OpenDroppedFiles(const QList<NativePath>& droppedFiles)
{
    if (!droppedFiles.isEmpty())
        OpenPatternFile(droppedFiles.constFirst());
}

// Closes as the close box does: nothing is asked and nothing saved.
void MainWindow::Exit() { close(); }
