/*
 * Builds the second page of pumping parameters from five-digit fields and routes F4, F5 and F6 to
 * whichever of its two tables is in force. Each of those keys first asks liveTable(), which reads
 * the back colour of the hidden Label4, and passes the table it gets to the key map; with no table
 * the key ends there. Both tables work through the same cursor. F1, F2 and F3 change the screen
 * and then reset that cursor.
 */
#include "parameters/Form24.h"

#include <array>
#include <string>

#include "core/FlagLabel.h"
#include "core/System.h"

namespace pump {

namespace {

// The hydraulic table's start digits are its defaults: the 高压 column top to bottom,
// then the 低压 column, which is the order of the cells and of F6.
const FieldTable kHydraulic{"Text2", 70, "Label3", "Image4",
                            {"05000", "04000", "02000", "01000", "00000", "00000", "20000",
                             "10000", "08000", "06000", "04000", "02000", "00000", "00000"}};

// Thirty cells are six fields of five digits. Label3 and Image4 are the same controls that
// kHydraulic names, so one restore item serves both tables.
const FieldTable kElectric{"Text1", 30, "Label3", "Image4",
                           {"20000", "35000", "20000", "35000", "20000", "35000"}};

// The digits the electric cells are built with, kept apart from the defaults in kElectric: the
// first field opens as 25000, while its default is 20000.
constexpr std::array<const char*, 6> kElectricStart{"25000", "10000", "00080", "00050", "00200", "00200"};

struct HydraulicRow {
    const char* caption;
    int captionWidth;
    int y;
};

constexpr std::array<HydraulicRow, 7> kHydraulicRows{{
    {">90%", 615, 3720},
    {"80-90%", 855, 4200},
    {"70-80%", 855, 4680},
    {"60-70%", 855, 5160},
    {"50-60%", 855, 5640},
    {"<50% ", 735, 6120},
    {"最小值", 855, 6600},
}};

struct ElectricRow {
    const char* caption;
    Rect captionRect;
    const Font* font;
    // Top of the digit cells only. The caption has its own rectangle, which may start elsewhere:
    // the first is at 3480, 120 above its cells at 3600.
    int y;
};

const std::array<ElectricRow, 6> kElectricRows{{
    {"高压最\r\n小排量 ", {6240, 3480, 735, 495}, &fonts::song12, 3600},
    {"低压最\r\n小排量", {6240, 4200, 735, 495}, &fonts::song12, 4200},
    {"T1", {6360, 5160, 375, 375}, &fonts::song14, 5160},
    {"T2", {6360, 5640, 375, 375}, &fonts::song14, 5640},
    {"T3", {6360, 6120, 375, 375}, &fonts::song14, 6120},
    {"T4", {6360, 6600, 375, 375}, &fonts::song14, 6600},
}};

std::string id(const char* array, int i) { return std::string(array) + "(" + std::to_string(i) + ")"; }

// Cell d of a field has index field * 5 + d, so field 2 owns cells 10 to 14. digits must hold at
// least five characters, since the loop reads five without checking.
void addField(std::vector<Control>& out, const char* array, int field, int x, int y, const std::string& digits) {
    for (int d = 0; d < 5; ++d)
        out.push_back(digitCell(id(array, field * 5 + d), x + 120 * d, y, std::string(1, digits[std::size_t(d)])));
}

std::vector<Control> content() {
    std::vector<Control> out{
        shape("Shape1", {2200, 2880, 3255, 4305}, ShapeKind::Rectangle),
        label("Label1(0)", {2640, 2760, 1335, 375}, "液控换向").font(fonts::song14).centred().back(colours::white),
        label("Label1(1)", {3480, 3360, 615, 375}, "高压").font(fonts::song12).centred(),
        label("Label1(2)", {4440, 3360, 615, 375}, "低压").font(fonts::song12).centred(),
    };
    const int rows = int(kHydraulicRows.size());
    for (int r = 0; r < rows; ++r) {
        const HydraulicRow& row = kHydraulicRows[std::size_t(r)];
        // Numbers 0 to 2 of Label1 are the title and the two column headings, so the row captions
        // take 3 to 9.
        out.push_back(label(id("Label1", 3 + r), {2280, row.y, row.captionWidth, 255}, row.caption)
                          .font(fonts::song12)
                          .centred());
        addField(out, "Text2", r, 3480, row.y, kHydraulic.defaults[std::size_t(r)]);
        // The second column is numbered after all seven fields of the first: r = 0 gives field 7,
        // cells 35 to 39, with default 10000. Cells are created row by row, so the index in the
        // name, not the order of creation, must agree with kHydraulic.
        addField(out, "Text2", rows + r, 4440, row.y, kHydraulic.defaults[std::size_t(rows + r)]);
    }

    out.push_back(shape("Shape2", {5880, 2880, 2895, 4300}, ShapeKind::Rectangle));
    out.push_back(label("Label2(0)", {6360, 2760, 1335, 375}, "电控换向").font(fonts::song14).centred().back(colours::white));
    for (int r = 0; r < int(kElectricRows.size()); ++r) {
        const ElectricRow& row = kElectricRows[std::size_t(r)];
        out.push_back(label(id("Label2", 1 + r), row.captionRect, row.caption).font(*row.font).back(colours::white));
        addField(out, "Text1", r, 7560, row.y, kElectricStart[std::size_t(r)]);
    }

    out.push_back(restoreDefaultsItem("Label3", {6960, 7560, 1575, 345}, "恢复默认植"));
    // ReversingTypeFlag, set by the save of the initial parameters.
    out.push_back(label("Label4", {2400, 7560, 615, 495}, "Label4").hidden());
    return out;
}

}  // namespace

Form24::Form24(System& sys) : FramedScreen(sys, kNumber, content()) {
    exposeVariable("cursorCell", cursor.cursorCell);
    exposeVariable("digitInField", cursor.digitInField);
    exposeVariable("restoreFlag", cursor.restoreFlag);
    onKey(1, &Form24::goHome);
    onKey(2, &Form24::goMenu);
    onKey(3, &Form24::goPage);
    onKey(4, &Form24::moveInField);
    onKey(5, &Form24::stepDigit);
    onKey(6, &Form24::nextField);
}

// Red selects the electric table and green the hydraulic one. The pointer refers to a table that
// lives as long as the program, but it is null for any other colour, so callers must test it.
const FieldTable* Form24::liveTable() const {
    switch (flagOf(ctl("Label4").back())) {
    case Flag::Red: return &kElectric;
    case Flag::Green: return &kHydraulic;
    case Flag::Neither: break;
    }
    return nullptr;
}

// Only the variables: the cells, the item and the legends keep their colours until the
// next entry repaints them.
void Form24::clearCursor() { cursor = {}; }

void Form24::goHome() {
    sys.goTo(3);
    clearCursor();
}

void Form24::goMenu() {
    sys.goTo(15);
    clearCursor();
}

void Form24::goPage() {
    sys.goTo(16);
    clearCursor();
}

void Form24::moveInField() {
    if (const FieldTable* t = liveTable()) keyMap.cursorStep(*t);
}

void Form24::stepDigit() {
    if (const FieldTable* t = liveTable()) keyMap.digitStep(*t);
}

void Form24::nextField() {
    if (const FieldTable* t = liveTable()) keyMap.nextField(*t);
}

}  // namespace pump
