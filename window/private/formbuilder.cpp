// SPDX-License-Identifier: MIT
#include "formbuilder.h"

#include "captionedpanel.h"
#include "formcontrols.h"
#include "pixelartpicture.h"
#include "shapewidget.h"
#include "textlabel.h"

#include <QHash>
#include <QMenu>
#include <QMenuBar>

namespace {

// Cells, markers and the swatch are kept by their role for the window to connect.
ShapeWidget* CreateShape(const ControlDef& def, QWidget* parent, BuiltForm& built)
{
    // at() throws std::out_of_range for a number beyond the array, so a wrong table row stops the
    // build instead of writing past the end. Shapes of other roles are drawn but not kept.
    auto* shape = new ShapeWidget(def.shape, parent);
    shape->SetBrushColor(def.brush);
    shape->SetBrushStyle(def.brushStyle);
    shape->setGeometry(def.box);
    if (def.role == ControlRole::Cell)
        built.cells.at(def.number) = shape;
    else if (def.role == ControlRole::Marker)
        built.markers.at(def.number) = shape;
    else if (def.role == ControlRole::Swatch)
        built.swatch = shape;
    return shape;
}

// A link shows the hand pointer and is kept with its page.
void KeepLink(const ControlDef& def, ClickableControl* control, BuiltForm& built)
{
    if (def.role != ControlRole::Link)
        return;
    control->setCursor(Qt::PointingHandCursor);
    built.links.push_back({control, def.link});
}

TextLabel* CreateLabel(const ControlDef& def, QWidget* parent, BuiltForm& built)
{
    auto* label = new TextLabel(parent);
    // Set before the caption, whose size depends on the font.
    if (def.font)
        label->SetLabelFont(MakeFont(*def.font));
    label->SetCaption(def.text);  // sizes the label to its text
    // Only the corner of the box counts here: Label1's (348, 244) is used, its 220 by 41 is not.
    label->move(def.box.topLeft());
    KeepLink(def, label, built);
    // Pictures that are links get no entry here, as they have no text to recolour on hover.
    if (def.role == ControlRole::Link)
        built.linkLabels.push_back(label);
    return label;
}

PixelArtPicture* CreateImage(const ControlDef& def, QWidget* parent, BuiltForm& built)
{
    auto* image = new PixelArtPicture(Form::BannerPicture, parent);
    image->setGeometry(def.box);
    KeepLink(def, image, built);
    return image;
}

CaptionedPanel* CreatePanel(const ControlDef& def, QWidget* parent)
{
    auto* panel = new CaptionedPanel(def.text, parent);
    if (def.font)
        panel->setFont(MakeFont(*def.font));
    panel->setGeometry(def.box);
    return panel;
}

QWidget* CreateControl(const ControlDef& def, QWidget* parent, BuiltForm& built)
{
    switch (def.kind) {
    case ControlKind::Shape:
        return CreateShape(def, parent, built);
    case ControlKind::Label:
        return CreateLabel(def, parent, built);
    case ControlKind::Image:
        return CreateImage(def, parent, built);
    case ControlKind::Panel:
        return CreatePanel(def, parent);
    }
    // Every kind needs its case above, since BuildForm uses the result without checking for null.
    return nullptr;
}

void CreateMenu(BuiltForm& built, QWidget* window)
{
    built.menuBar = new QMenuBar(window);
    QMenu* menu = built.menuBar->addMenu(MenuTitle);
    menu->setObjectName(MenuName);
    for (const MenuItemDef& item : MenuItems()) {
        QAction* action = item.caption == "-" ? menu->addSeparator()
                                              : menu->addAction(item.caption);
        action->setObjectName(item.name);
        // Separators hold std::monostate and get no entry, so ConnectControls sees only items with
        // an action.
        if (!std::holds_alternative<std::monostate>(item.action))
            built.menuItems.push_back({action, item.action});
    }
}

}  // namespace

BuiltForm BuildForm(QWidget* window, QWidget* clientArea)
{
    BuiltForm built;
    QHash<QString, QWidget*> panels;
    // Qt passes this font down to child widgets that set none of their own, as it does with a
    // panel's font.
    clientArea->setFont(MakeFont(Form::DefaultFont));
    for (const ControlDef& def : FormControls()) {
        // A panel has to stand before its controls in the table: value() returns null for a name
        // not inserted yet, and a widget without a parent becomes a separate window.
        QWidget* parent = def.parent.isEmpty() ? clientArea : panels.value(def.parent);
        QWidget* control = CreateControl(def, parent, built);
        control->setObjectName(def.name);
        if (def.kind == ControlKind::Panel)
            panels.insert(def.name, control);
    }
    CreateMenu(built, window);
    return built;
}
