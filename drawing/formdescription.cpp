// SPDX-License-Identifier: MIT
#include "formdescription.h"

#include "productsettings.h"
#include "threadmap.h"
#include "weblinks.h"

#include <algorithm>

namespace {

// The 16 markers on the disk, in creation order. Each box is 44 pixels wide;
// only a rounded square of side = height is drawn in it.
struct MarkerDef {
    int thread;
    int left, top, height;
};
// clang-format off
const MarkerDef Markers[] = {
    {1, 417, 63, 23},  {2, 452, 63, 23},  {10, 417, 438, 22}, {9, 452, 438, 22},
    {14, 253, 234, 23}, {13, 253, 262, 23}, {5, 628, 234, 23},  {6, 628, 262, 23},
    {16, 316, 107, 22}, {15, 295, 135, 22}, {3, 561, 107, 22},  {4, 582, 135, 22},
    {11, 316, 395, 22}, {12, 295, 367, 22}, {8, 561, 395, 22},  {7, 582, 367, 22},
};
constexpr int MarkerWidth = 44;

// The braid diagram: 14 rows alternating 5 and 4 cells; the rows of 4 sit
// between the columns of the rows of 5.
struct RowDef {
    int top, height;
};
const RowDef CellRows[] = {
    {16, 58},  {45, 58},  {73, 57},  {102, 57}, {129, 57}, {158, 58}, {185, 58},
    {215, 58}, {242, 58}, {272, 57}, {299, 57}, {328, 58}, {355, 58}, {385, 58},
};
struct ColumnDef {
    int left, width;
};
const std::vector<ColumnDef> ColumnsOfRowOf5 = {{14, 23}, {58, 22}, {101, 22}, {144, 23}, {187, 23}};
const std::vector<ColumnDef> ColumnsOfRowOf4 = {{36, 23}, {79, 23}, {122, 23}, {166, 22}};

ControlDef Marker(const MarkerDef& m)
{
    return {.name = QString("thread%1").arg(m.thread),
            .kind = ControlKind::Shape,
            .box = QRect(m.left, m.top, MarkerWidth, m.height),
            .shape = ShapeKind::RoundSquare,
            .role = DesignRole::Marker,
            .number = m.thread};
}
// clang-format on

// The cells in creation order, which is the text order of their names.
std::vector<ControlDef> Cells()
{
    std::vector<ControlDef> cells;
    int cell = 1;
    for (int row = 0; row < int(std::size(CellRows)); ++row) {
        const auto& columns = row % 2 == 0 ? ColumnsOfRowOf5 : ColumnsOfRowOf4;
        for (const ColumnDef& column : columns) {
            cells.push_back(
                {.name = QString("Shape%1").arg(cell),
                 .kind = ControlKind::Shape,
                 .parent = "GroupBox1",
                 .box = QRect(column.left, CellRows[row].top, column.width, CellRows[row].height),
                 .tag = ThreadMap[cell],
                 .role = DesignRole::Cell,
                 .number = cell});
            ++cell;
        }
    }
    std::stable_sort(cells.begin(), cells.end(),
                     [](const ControlDef& a, const ControlDef& b) { return a.name < b.name; });
    return cells;
}

QString SiteName() { return QString(SiteHost); }
QString VersionLine() { return QString("v 1.1 %1 %2").arg(SiteHost, ReleaseYear); }

std::vector<ControlDef> BuildControls()
{
    using K = ControlKind;
    std::vector<ControlDef> controls;
    // clang-format off
    controls.push_back({.name = "Stanok", .kind = K::Shape, .box = {253, 56, 419, 412},
                        .shape = ShapeKind::Circle, .brush = clSkyBlue,
                        .brushStyle = Qt::BDiagPattern, .role = DesignRole::Disk});
    for (const MarkerDef& m : Markers)
        controls.push_back(Marker(m));
    controls.insert(controls.end(), {
        {.name = "Label1", .kind = K::Label, .box = {348, 244, 220, 41},
         .font = FontDef{"Courier New", -37, true}, .text = SiteName(), .handCursor = true},
        {.name = "Label6", .kind = K::Label, .box = {437, 92, 38, 16},
         .font = FontDef{"Tahoma", -13, true}, .text = "Старт", .role = DesignRole::Disk},
        {.name = "Image1", .kind = K::Image, .box = {583, 61, 88, 31}, .handCursor = true},
        {.name = "Label7", .kind = K::Label, .box = {576, 48, 95, 17},
         .text = "Рекомендуем магазин"},
        {.name = "GroupBox1", .kind = K::Panel, .box = {8, 48, 221, 473},
         .font = FontDef{"Tahoma", 15}, .text = "Рисунок плетения"},
    });
    const auto cells = Cells();
    controls.insert(controls.end(), cells.begin(), cells.end());
    controls.insert(controls.end(), {
        {.name = "GroupBox2", .kind = K::Panel, .box = {8, 2, 221, 47},
         .font = FontDef{"Tahoma", -13}, .text = "Текущий цвет"},
        {.name = "ActiveColor", .kind = K::Shape, .parent = "GroupBox2", .box = {14, 18, 196, 22},
         .brush = clGradientInactiveCaption},
        {.name = "GroupBox3", .kind = K::Panel, .box = {235, 470, 437, 51},
         .font = FontDef{"Tahoma", -13}, .text = "О программе"},
        {.name = "Label2", .kind = K::Label, .parent = "GroupBox3", .box = {134, 11, 185, 19},
         .font = FontDef{"Tahoma", -16}, .text = VersionLine()},
        {.name = "Label3", .kind = K::Label, .parent = "GroupBox3", .box = {11, 28, 249, 16},
         .font = FontDef{"Tahoma", -13}, .text = "Приходите к нам, а так же на наш форум "},
        {.name = "Label5", .kind = K::Label, .parent = "GroupBox3", .box = {262, 28, 124, 16},
         .font = FontDef{"Tahoma", -13}, .text = ForumAddressText(), .handCursor = true},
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
    static const std::vector<ControlDef> controls = BuildControls();
    return controls;
}

namespace {

const ControlDef& ShapeOf(DesignRole role, int number)
{
    for (const ControlDef& def : FormControls())
        if (def.kind == ControlKind::Shape && def.role == role && def.number == number)
            return def;
    qFatal("The form has no shape %d in the role %d", number, int(role));
}

}  // namespace

const ControlDef& CellControl(int cell) { return ShapeOf(DesignRole::Cell, cell); }

const ControlDef& MarkerControl(int thread) { return ShapeOf(DesignRole::Marker, thread); }

const ControlDef& DiskControl() { return ShapeOf(DesignRole::Disk, 0); }

const std::vector<MenuItemDef>& MenuItems()
{
    // clang-format off
    static const std::vector<MenuItemDef> items = {
        {"N3", "Открыть"},     {"N10", "Сохранить"}, {"N2", "Сохранить как..."},
        {"N4", "-"},           {"N6", "Как плести?"}, {"N9", "Видеоурок"},
        {"N8", "-"},           {"N5", "-"},          {"N7", "Выход"},
    };
    // clang-format on
    return items;
}
