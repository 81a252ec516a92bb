#pragma once
// The fixed contents of the I/O-test pages' pictures: the rows of every lamp column and
// point list with their text runs, and the cells of the valve-current tables. The
// painter draws "io:" pictures from these; nothing else reads them.

#include <string>
#include <string_view>
#include <vector>

#include "core/Control.h"

namespace pump::io {

// A marker is red in its own font; names are black "宋体", codes black "Times New Roman".
enum class RunKind { Marker, Name, Code };

struct TextRun {
    RunKind kind;
    std::string text;
    Font font;
};

struct PointRow {
    std::vector<TextRun> runs;  // left to right
    bool filled = false;        // frame filled teal
    bool lit = false;           // its lamp
};

using Cell = std::vector<TextRun>;

struct Grid {
    std::vector<int> columns;           // widths in twips, summing to the picture's width
    std::vector<std::vector<Cell>> rows;
};

enum class PictureKind {
    LampColumn,  // the lamps of `points[0]`, one above the other
    PointList,   // the framed rows of `points[0]`
    PointPanel,  // columns of lamp + framed row, one for each of `points`
    Table,       // `grid`
};

struct IoPicture {
    std::string name;  // "io:form5.left.list"
    PictureKind kind;
    int width, height;  // design size in twips: that of the image control showing it
    std::vector<const std::vector<PointRow>*> points;
    const Grid* grid = nullptr;
};

// Geometry shared by the lists and the lamp columns beside them, in twips.
inline constexpr int kRowPitch = 466;
inline constexpr int kRowHeight = 400;
inline constexpr int kListTop = 120;      // a list sits 120 twips above its lamp column
inline constexpr int kPanelPitch = 460;   // Form13's rows
inline constexpr int kPanelLamp = 375;
inline constexpr int kPanelBoxLeft = 562;
inline constexpr int kPanelBoxWidth = 2611;
inline constexpr int kPanelColumnPitch = 3430;

const std::vector<IoPicture>& ioPictures();
// Null for a name that is not one of them.
const IoPicture* ioPicture(std::string_view name);

}  // namespace pump::io
