// SPDX-License-Identifier: MIT
#include "formbuilder.h"

#include "formdescription.h"
#include "formevents.h"
#include "separatorrule.h"
#include "tform1.h"
#include "tgroupbox.h"
#include "timage.h"
#include "tlabel.h"
#include "tshape.h"

#include <QMenu>
#include <QMenuBar>

#include <functional>

namespace {

QWidget* CreateShape(const ControlDef& def, QWidget* parent)
{
    auto* shape = new TShape(def.shape, parent);
    shape->SetBrushColor(def.brush);
    shape->SetBrushStyle(def.brushStyle);
    shape->Tag = def.tag;
    shape->setGeometry(def.box);
    return shape;
}

QWidget* CreateLabel(const ControlDef& def, QWidget* parent)
{
    auto* label = new TLabel(parent);
    if (def.font)
        label->SetLabelFont(MakeFont(*def.font));
    label->SetCaption(def.text);  // sizes the label to its text
    label->move(def.box.topLeft());
    return label;
}

QWidget* CreateImage(const ControlDef& def, QWidget* parent)
{
    auto* image = new TImage(Form::BannerPicture, parent);
    image->setGeometry(def.box);
    return image;
}

QWidget* CreatePanel(const ControlDef& def, QWidget* parent)
{
    auto* panel = new TGroupBox(def.text, parent);
    if (def.font)
        panel->setFont(MakeFont(*def.font));
    panel->setGeometry(def.box);
    return panel;
}

QWidget* CreateControl(const ControlDef& def, QWidget* parent)
{
    switch (def.kind) {
    case ControlKind::Shape:
        return CreateShape(def, parent);
    case ControlKind::Label:
        return CreateLabel(def, parent);
    case ControlKind::Image:
        return CreateImage(def, parent);
    case ControlKind::Panel:
        return CreatePanel(def, parent);
    }
    return nullptr;
}

void CreateMenu(BuiltForm& built, QWidget* window)
{
    built.menuBar = new QMenuBar(window);
    built.menu = built.menuBar->addMenu(MenuTitle);
    built.menu->setObjectName("N1");
    built.menu->setSeparatorsCollapsible(false);  // our own rule below decides
    for (const MenuItemDef& item : MenuItems()) {
        QAction* action = item.caption == "-" ? built.menu->addSeparator()
                                              : built.menu->addAction(item.caption);
        action->setObjectName(item.name);
        built.menuItems.insert(item.name, action);
    }
    // Once: no item of the menu is ever hidden or shown again.
    HideRedundantSeparators(*built.menu);
}

const char* EventName(FormEvent event)
{
    switch (event) {
    case FormEvent::MouseDown:
        return "OnMouseDown";
    case FormEvent::Click:
        return "OnClick";
    case FormEvent::MouseEnter:
        return "OnMouseEnter";
    case FormEvent::MouseLeave:
        return "OnMouseLeave";
    }
    return "an unknown event";
}

// Connects the control's signal for the event to 'run'; false if it has no such event.
bool Connect(QObject* control, FormEvent event, TForm1& form, const std::function<void()>& run)
{
    auto* shape = qobject_cast<TShape*>(control);
    auto* item = qobject_cast<QAction*>(control);
    auto* clickable = qobject_cast<ClickableControl*>(control);
    auto* label = qobject_cast<TLabel*>(control);
    switch (event) {
    case FormEvent::MouseDown:
        return shape && QObject::connect(shape, &TShape::MouseDown, &form, run);
    case FormEvent::Click:
        if (item)
            return QObject::connect(item, &QAction::triggered, &form, run);
        return clickable && QObject::connect(clickable, &ClickableControl::Click, &form, run);
    case FormEvent::MouseEnter:
        return label && QObject::connect(label, &TLabel::MouseEnter, &form, run);
    case FormEvent::MouseLeave:
        return label && QObject::connect(label, &TLabel::MouseLeave, &form, run);
    }
    return false;
}

// A binding the form cannot keep is a mistake in its tables, which would leave a
// control silently dead: the program stops at once and names the entry.
void Bind(TForm1& form, const BuiltForm& built, const EventBinding& binding)
{
    QObject* control = built.menuItems.value(binding.control);
    if (!control)
        control = built.controls.value(binding.control);
    if (!control)
        qFatal("The event table binds %s of %s, which the form does not have",
               EventName(binding.event), qPrintable(binding.control));
    const FormHandler handler = binding.handler;
    if (!Connect(control, binding.event, form,
                 [&form, handler, control] { (form.*handler)(control); }))
        qFatal("The event table binds %s of %s, an event that control does not have",
               EventName(binding.event), qPrintable(binding.control));
}

}  // namespace

BuiltForm BuildForm(TForm1& form, QWidget* clientArea)
{
    BuiltForm built;
    clientArea->setFont(MakeFont(Form::DefaultFont));
    for (const ControlDef& def : FormControls()) {
        QWidget* parent = def.parent.isEmpty() ? clientArea : built.controls.value(def.parent);
        QWidget* control = CreateControl(def, parent);
        control->setObjectName(def.name);
        if (def.handCursor)
            control->setCursor(Qt::PointingHandCursor);
        built.controls.insert(def.name, control);
    }
    CreateMenu(built, &form);
    for (const EventBinding& binding : FormEvents())
        Bind(form, built, binding);
    return built;
}
