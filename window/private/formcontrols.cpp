// SPDX-License-Identifier: MIT
#include "formcontrols.h"

#include "designlayout.h"
#include "productsettings.h"
#include "threadmap.h"

namespace {

// The panel the braid diagram's cells lie in.
const QString DiagramPanel = QStringLiteral("GroupBox1");

// The disk carries its own brush because the window does not recolour it later; it gets no role,
// since ConnectControls connects nothing to it.
ControlDef Disk(const DesignShape& disk)
{
    return {.name = disk.name,
            .kind = ControlKind::Shape,
            .box = disk.box,
            .shape = disk.shape,
            .brush = disk.brush,
            .brushStyle = disk.brushStyle};
}

// No brush is set here: the marker's colour comes from the design, through SyncMarkersFromCells
// and ThreadColorChanged at start-up.
ControlDef Marker(const DesignShape& marker)
{
    return {.name = marker.name,
            .kind = ControlKind::Shape,
            .box = marker.box,
            .shape = marker.shape,
            .role = ControlRole::Marker,
            .number = marker.number};
}

// The box counts from the panel's corner, not the client area's, because DiagramPanel is the
// parent: a cell at (10, 20) appears at DiagramOrigin plus (10, 20).
ControlDef Cell(const DesignShape& cell)
{
    return {.name = cell.name,
            .kind = ControlKind::Shape,
            .parent = DiagramPanel,
            .box = cell.box,
            .shape = cell.shape,
            .role = ControlRole::Cell,
            .number = cell.number};
}

ControlDef Label(const DesignLabel& label)
{
    return {.name = label.name,
            .kind = ControlKind::Label,
            .box = label.box,
            .font = label.font,
            .text = label.text};
}

QString SiteName() { return QString(SiteHost); }
// Both values go into one arg() call, which fills the places in a single pass; a percent sign
// followed by a digit inside the first value is therefore not replaced by the second.
QString VersionLine() { return QString("v 1.1 %1 %2").arg(SiteHost, ReleaseYear); }

// The order of the rows is the order of creation. Qt stacks a later sibling above an earlier one,
// so the disk comes first and the markers lie on it, and each panel comes before the controls that
// name it as parent.
std::vector<ControlDef> BuildControls()
{
    using K = ControlKind;
    using R = ControlRole;
    std::vector<ControlDef> controls = {Disk(DiskShape())};
    for (const DesignShape& marker : MarkerShapes())
        controls.push_back(Marker(marker));
    // clang-format off
    controls.push_back(
        {.name = "Label1", .kind = K::Label, .box = {348, 244, 220, 41},
         .font = FontDef{"Courier New", -37, true}, .text = SiteName(),
         .role = R::Link, .link = WebLink::HomePage});
    controls.push_back(Label(StartLabel()));
    controls.insert(controls.end(), {
        {.name = "Image1", .kind = K::Image, .box = {583, 61, 88, 31},
         .role = R::Link, .link = WebLink::Shop},
        {.name = "Label7", .kind = K::Label, .box = {576, 48, 95, 17},
         .text = "Рекомендуем магазин"},
        {.name = DiagramPanel, .kind = K::Panel, .box = {DiagramOrigin, QSize(221, 473)},
         .font = FontDef{"Tahoma", 15}, .text = "Рисунок плетения"},
    });
    for (const DesignShape& cell : CellShapes())
        controls.push_back(Cell(cell));
    // Boxes of rows with a parent count from that panel: ActiveColor at (14, 18) in GroupBox2 at
    // (8, 2) lands at (22, 20) in the client area. In GroupBox3, Label5 starts at 262, 2 pixels
    // after Label3's box ends at 11 + 249 = 260.
    controls.insert(controls.end(), {
        {.name = "GroupBox2", .kind = K::Panel, .box = {8, 2, 221, 47},
         .font = FontDef{"Tahoma", -13}, .text = "Текущий цвет"},
        {.name = "ActiveColor", .kind = K::Shape, .parent = "GroupBox2", .box = {14, 18, 196, 22},
         .brush = clGradientInactiveCaption, .role = R::Swatch},
        {.name = "GroupBox3", .kind = K::Panel, .box = {235, 470, 437, 51},
         .font = FontDef{"Tahoma", -13}, .text = "О программе"},
        {.name = "Label2", .kind = K::Label, .parent = "GroupBox3", .box = {134, 11, 185, 19},
         .font = FontDef{"Tahoma", -16}, .text = VersionLine()},
        {.name = "Label3", .kind = K::Label, .parent = "GroupBox3", .box = {11, 28, 249, 16},
         .font = FontDef{"Tahoma", -13}, .text = "Приходите к нам, а так же на наш форум "},
        {.name = "Label5", .kind = K::Label, .parent = "GroupBox3", .box = {262, 28, 124, 16},
         .font = FontDef{"Tahoma", -13}, .text = ForumAddressText(),
         .role = R::Link, .link = WebLink::Forum},
        {.name = "GroupBox5", .kind = K::Panel, .box = {235, 2, 437, 47},
         .font = FontDef{"Tahoma", -13}, .text = "Помощь"},
        {.name = "Label4", .kind = K::Label, .parent = "GroupBox5", .box = {11, 18, 308, 16},
         .text = "<<< - Выбираете цвет слева и кликаете на ячейки."},
    });
    // clang-format on
    return controls;
}

}  // namespace

const std::vector<ControlDef>& FormControls()
{
    // Built on the first call and kept until the program ends, so references to the rows stay
    // valid.
    static const std::vector<ControlDef> controls = BuildControls();
    return controls;
}
