// SPDX-License-Identifier: MIT
// What the form's controls do. Each control is connected by the role the form's
// tables give it (formcontrols.cpp, formmenu.cpp), so that the compiler checks
// every connection; the document commands (Open, Save, Save As, dropped files)
// live in tform1_document.cpp.
#include "tform1.h"

#include "formbuilder.h"
#include "tlabel.h"
#include "tshape.h"

#include <QAction>

void TForm1::FormCreate() { ShowDesignAndAcceptDroppedFiles(); }

// A press on a marker recolours its thread, one on a cell its cell's thread, and
// one on the swatch asks for the current colour. Links open their pages, and a
// link of text turns blue under the pointer; a menu item does its action.
void TForm1::ConnectControls(const BuiltForm& built)
{
    for (int t = 1; t <= ThreadCount; ++t)
        connect(thread[t], &TShape::MouseDown, this, [this, t] { RecolorThreadInCurrentColor(t); });
    for (int n = 1; n <= CellCount; ++n)
        connect(Shape[n], &TShape::MouseDown, this, [this, n] { RecolorThreadOfCell(n); });
    connect(ActiveColor, &TShape::MouseDown, this, &TForm1::PickCurrentColor);
    for (const BuiltLink& link : built.links) {
        const WebLink page = link.page;
        connect(link.control, &ClickableControl::Click, this, [this, page] { OpenWebPage(page); });
    }
    for (TLabel* label : built.linkLabels) {
        connect(label, &TLabel::MouseEnter, this, [label] { ShowLinkAsHovered(label); });
        connect(label, &TLabel::MouseLeave, this, [label] { ShowLinkAsNormal(label); });
    }
    for (const BuiltMenuItem& item : built.menuItems) {
        const MenuAction action = item.action;
        connect(item.item, &QAction::triggered, this, [this, action] { Choose(action); });
    }
}

void TForm1::Choose(const MenuAction& action)
{
    if (const auto* command = std::get_if<FormCommand>(&action))
        (this->*(*command))();
    else if (const auto* page = std::get_if<WebLink>(&action))
        OpenWebPage(*page);
}

// Only the first of the dropped files is opened, whatever its name.
void TForm1::WMDropFiles(const QList<NativePath>& droppedFiles)
{
    if (!droppedFiles.isEmpty())
        OpenPatternFile(droppedFiles.constFirst());
}

// Closes as the close box does: nothing is asked and nothing saved.
void TForm1::Exit() { close(); }
