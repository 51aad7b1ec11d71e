// SPDX-License-Identifier: MIT
#include "designlayout.h"

#include "threadmap.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

// The 16 markers on the disk, in creation order. Each box is 44 pixels wide;
// only a rounded square of side = height is drawn in it.
struct MarkerDef {
    int thread;
    int left, top, height;
};
// clang-format off
constexpr MarkerDef Markers[] = {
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
constexpr RowDef CellRows[] = {
    {16, 58},  {45, 58},  {73, 57},  {102, 57}, {129, 57}, {158, 58}, {185, 58},
    {215, 58}, {242, 58}, {272, 57}, {299, 57}, {328, 58}, {355, 58}, {385, 58},
};
struct ColumnDef {
    int left, width;
};
constexpr ColumnDef ColumnsOfRowOf5[] = {{14, 23}, {58, 22}, {101, 22}, {144, 23}, {187, 23}};
constexpr ColumnDef ColumnsOfRowOf4[] = {{36, 23}, {79, 23}, {122, 23}, {166, 22}};
// clang-format on

// Every thread has one marker, and the rows hold every cell: the window keeps
// each by its number.
constexpr bool EachThreadHasOneMarker()
{
    std::array<int, ThreadCount + 1> markers{};
    for (const MarkerDef& m : Markers)
        if (IsThreadNumber(m.thread))
            ++markers[m.thread];
    return std::count(markers.begin() + 1, markers.end(), 1) == ThreadCount;
}
static_assert(EachThreadHasOneMarker());
static_assert((std::size(CellRows) + 1) / 2 * std::size(ColumnsOfRowOf5)
                  + std::size(CellRows) / 2 * std::size(ColumnsOfRowOf4)
              == CellCount);

DesignShape Marker(const MarkerDef& m)
{
    return {.name = QString("thread%1").arg(m.thread),
            .number = m.thread,
            .box = QRect(m.left, m.top, MarkerWidth, m.height),
            .shape = ShapeKind::RoundSquare};
}

// The cells are numbered row by row; they are created in the text order of
// their names (Shape1, Shape10, Shape11, ...).
std::vector<DesignShape> Cells()
{
    std::vector<DesignShape> cells;
    int cell = 1;
    for (int row = 0; row < int(std::size(CellRows)); ++row) {
        const std::span<const ColumnDef> columns =
            row % 2 == 0 ? std::span<const ColumnDef>(ColumnsOfRowOf5)
                         : std::span<const ColumnDef>(ColumnsOfRowOf4);
        for (const ColumnDef& column : columns) {
            cells.push_back(
                {.name = QString("Shape%1").arg(cell),
                 .number = cell,
                 .box = QRect(column.left, CellRows[row].top, column.width, CellRows[row].height)});
            ++cell;
        }
    }
    std::stable_sort(cells.begin(), cells.end(),
                     [](const DesignShape& a, const DesignShape& b) { return a.name < b.name; });
    return cells;
}

const DesignShape& ShapeNumbered(const std::vector<DesignShape>& shapes, int number,
                                 const char* what)
{
    for (const DesignShape& shape : shapes)
        if (shape.number == number)
            return shape;
    qFatal("The design has no %s %d", what, number);
}

}  // namespace

const DesignShape& DiskShape()
{
    static const DesignShape disk{.name = "Stanok",
                                  .box = {253, 56, 419, 412},
                                  .shape = ShapeKind::Circle,
                                  .brush = clSkyBlue,
                                  .brushStyle = Qt::BDiagPattern};
    return disk;
}

const std::vector<DesignShape>& MarkerShapes()
{
    static const std::vector<DesignShape> markers = [] {
        std::vector<DesignShape> shapes;
        for (const MarkerDef& m : Markers)
            shapes.push_back(Marker(m));
        return shapes;
    }();
    return markers;
}

const std::vector<DesignShape>& CellShapes()
{
    static const std::vector<DesignShape> cells = Cells();
    return cells;
}

const DesignLabel& StartLabel()
{
    static const DesignLabel start{.name = "Label6",
                                   .box = {437, 92, 38, 16},
                                   .font = FontDef{"Tahoma", -13, true},
                                   .text = "Старт"};
    return start;
}

const DesignShape& CellShape(int cell) { return ShapeNumbered(CellShapes(), cell, "cell"); }

const DesignShape& MarkerShape(int thread)
{
    return ShapeNumbered(MarkerShapes(), thread, "marker of thread");
}
