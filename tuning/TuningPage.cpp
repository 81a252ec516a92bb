/*
 * Builds a tuning page from its design and connects its keys. content() turns the layout into
 * controls before the page's members exist, and fieldTableOf() describes the same cells to the key
 * map, so both must agree on ids and cell numbers. Editing keys pass through FieldKeyMap, which
 * shares cursor_ with the page; the leaving keys switch screens first and then reset a
 * valve-current page.
 */
#include "tuning/TuningPage.h"

#include <array>
#include <string>

#include "core/System.h"

namespace pump {

namespace {

struct Caption {
    const char* text;
    int width;
};

// The captions of the eight row places of a first page; a second page shows those of
// places 4 to 7.
constexpr std::array<Caption, 8> kCurrentCaptions{{
    {"左旋阀：Min：", 1575},
    {"右旋阀：Min：", 1575},
    {" 打开： Min：", 1575},
    {" 收回： Min：", 1575},
    {" 打开： Min：", 1575},
    {" 收回： Min：", 1575},
    {" 打开： Min：", 1575},
    {" 收回： Min：", 1575},
}};

constexpr std::array<Caption, 8> kLinearityCaptions{{
    {"左旋阀：上升：", 1695},
    {"右旋阀：上升：", 1815},
    {" 打开： 上升：", 1695},
    {" 收回： 上升：", 1695},
    {" 打开： 上升：", 1695},
    {" 收回： 上升：", 1695},
    {" 打开： 上升：", 1695},
    {" 收回： 上升：", 1695},
}};

// The slewing valves, then boom sections Ⅰ to Ⅴ (U+2160 to U+2164).
constexpr std::array<const char*, 6> kMarkers{"旋", "Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ"};

constexpr int kCellStep = 120;

// The current readout of each row place; place 5's is a control array of one.
std::string currentBoxId(int slot) {
    // Place 0 gives Text3 and place 7 gives Text24, while place 5 gives Text18(0).
    const std::string id = "Text" + std::to_string(3 * (slot + 1));
    return slot == 5 ? id + "(0)" : id;
}

std::string labelId(int index) { return "Label1(" + std::to_string(index) + ")"; }

Control rowLabel(int index, int x, int y, int width, std::string_view text) {
    return label(labelId(index), {x, y, width, 255}, text).font(fonts::song12).back(colours::white);
}

// Expects five characters in digits, one for each cell. Cells are numbered onward from firstCell,
// so 15 fills Text1(15) to Text1(19).
void addField(std::vector<Control>& out, int firstCell, int x, int y, std::string_view digits) {
    for (int d = 0; d < 5; ++d)
        out.push_back(digitCell("Text1(" + std::to_string(firstCell + d) + ")", x + kCellStep * d, y,
                                digits.substr(std::size_t(d), 1)));
}

// Cells are numbered by the row on the page, labels and current boxes by the row place. The second
// row of a second page has r = 1 and slot = 5: its cells are Text1(10) to Text1(19), its labels
// Label1(15) to Label1(17).
std::vector<Control> content(const TuningPageDesign& d) {
    const TuningLayout& l = d.layout;
    const bool currents = d.table.kind == TuningKind::ValveCurrent;
    const auto& captions = currents ? kCurrentCaptions : kLinearityCaptions;
    std::vector<Control> out;

    for (int r = 0; r < d.rows(); ++r) {
        const int slot = d.firstSlot() + r;
        // at() throws if the layout lists fewer rows than rows() asks for.
        const int y = l.rowY.at(std::size_t(r));
        const Caption& c = captions[std::size_t(slot)];
        out.push_back(rowLabel(3 * slot, l.captionX, y, c.width, c.text));
        addField(out, 10 * r, l.firstX, y, d.table.designFirst);
        out.push_back(currents ? rowLabel(3 * slot + 1, l.middleX, y, 615, "Max：")
                               : rowLabel(3 * slot + 1, l.middleX, y, 735, "下降："));
        addField(out, 10 * r + 5, l.secondX, y, d.table.designSecond);
        if (currents) {
            out.push_back(rowLabel(3 * slot + 2, l.currentLabelX, y, 735, "电流："));
            out.push_back(textBox(currentBoxId(slot), {l.currentBoxX, y, 215, 285}, "0").font(fonts::song12).border(false));
        }
    }

    // Marker ids and marker texts count differently: a second page starts at Label2(2) but shows
    // kMarkers[4], so its two markers read Ⅳ and Ⅴ.
    const int firstPair = d.firstSlot() / 2;
    const int markerText = d.firstPage() ? 0 : 4;
    for (int p = 0; p < d.rows() / 2; ++p) {
        out.push_back(label("Label2(" + std::to_string(firstPair + p) + ")",
                            {l.markerX, l.markerY.at(std::size_t(p)), 375, 375}, kMarkers[std::size_t(markerText + p)])
                          .font(fonts::song14)
                          .border()
                          .centred());
    }
    for (const auto& [id, y] : l.lines) out.push_back(line(id, {l.lineFrom, y, l.lineTo, y}));

    // Index 24 is the first one free after the last row place, whose labels end at 3 * 7 + 2 = 23.
    out.push_back(rowLabel(24, l.footerX, l.footerY, 1095, d.firstPage() ? "续下页" : "接上页"));
    out.push_back(restoreDefaultsItem("Label3", {l.restoreX, l.footerY, l.restoreWidth, 300}));
    return out;
}

// Holds one default per field, first and second alternating in cell order, so 80 cells get 16
// entries. These are the restore texts, separate from the design digits the cells are built with.
FieldTable fieldTableOf(const TuningPageDesign& d) {
    FieldTable t{"Text1", d.cells(), "Label3", "Image4", {}};
    for (int r = 0; r < d.rows(); ++r) {
        t.defaults.emplace_back(d.table.restoreFirst);
        t.defaults.emplace_back(d.table.restoreSecond);
    }
    return t;
}

}  // namespace

void highlightFirstDigit(Screen& page) { page.ctl("Text1", 0).setColours(Highlight); }

// The base is built first, so content() takes the design parameter and not design_. cursor_ is
// declared before keys_ and therefore exists when keys_ receives it.
TuningPage::TuningPage(System& sys, const TuningPageDesign& design)
    : FramedScreen(sys, design.number, content(design)),
      design_(design),
      table_(fieldTableOf(design)),
      keys_(*this, cursor_) {
    onKey(1, &TuningPage::goHome);
    onKey(2, &TuningPage::goMenu);
    onKey(3, &TuningPage::goPage);
    onKey(4, &TuningPage::cursorStep);
    onKey(5, &TuningPage::digitStep);
    onKey(6, &TuningPage::nextField);
    exposeVariable("cursorCell", cursor_.cursorCell);
    exposeVariable("digitInField", cursor_.digitInField);
    exposeVariable("restoreFlag", cursor_.restoreFlag);
}

// Valve-current pages get their first-cell highlight from goPage() or resetTuningPage() instead.
void TuningPage::load() {
    if (design_.table.kind == TuningKind::BoomLinearity) highlightFirstDigit(*this);
}

// leaving() still works on this page's controls after goTo(), so the page object must survive the
// switch.
void TuningPage::goHome() {
    sys.goTo(3);
    leaving();
}

void TuningPage::goMenu() {
    sys.goTo(15);
    leaving();
}

void TuningPage::goPage() {
    sys.goTo(design_.sister());
    // Painted from here because load() highlights only linearity pages.
    if (design_.table.kind == TuningKind::ValveCurrent) highlightFirstDigit(sys.screen(design_.sister()));
    leaving();
}

void TuningPage::cursorStep() { keys_.cursorStep(table_); }

void TuningPage::digitStep() { keys_.digitStep(table_); }

void TuningPage::nextField() { keys_.nextField(table_); }

// A linearity page is left with its cursor, restore flag and colours as they stand.
void TuningPage::leaving() {
    if (design_.table.kind == TuningKind::ValveCurrent) resetTuningPage();
}

// The page is next shown editing its first cell, nothing selected, its digits as left.
void TuningPage::resetTuningPage() {
    cursor_ = {};
    highlightFirstDigit(*this);
    // Starts at 1 because cell 0 has just been highlighted and must stay so.
    for (int i = 1; i < table_.count; ++i) ctl(table_.cells, i).setColours(Plain);
    ctl(table_.restoreItem).setColours(Plain);
    ctl(table_.actionLegend).setVisible(false);
}

}  // namespace pump
