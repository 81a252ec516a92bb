/*
 * Lays out the outrigger block and the boom-damping row, and lets the keys edit only the latter.
 * The outrigger part is generated from two small tables, one giving the label numbers of each leg
 * and one the columns they share. F4, F5 and F6 pass kDampingFields to the key map, which works on
 * this page's cursor. F1 and F2 only change the screen and leave that cursor alone.
 */
#include "parameters/Form27.h"

#include <array>
#include <string>

#include "core/System.h"

namespace pump {

namespace {

// Ten cells make two fields: 0 to 4 hold the energising time and 5 to 9 the phase angle. The cells
// are built as "0", so the defaults 01500 and 00120 are not the digits the page is built with.
const FieldTable kDampingFields{"Text1", 10, "Label3", "Image4", {"01500", "00120"}};

std::string labelId(int i) { return "Label1(" + std::to_string(i) + ")"; }

// One outrigger: its name row, then "HL：", "H：" and "HH：" each with its value label.
struct Outrigger {
    const char* name;
    int nameLabel;
    int zeroPointItem;
    int y;
    int valueRowY;
    // One {caption, value} pair of Label1 numbers for each entry of kColumns, in the same order.
    std::array<std::array<int, 2>, 3> captionAndValue;
};

// The numbers cannot be computed from the column: in the second leg "H：" is label 11 and "HH：" is
// 10. Together the legs use 2 to 33 once each; 0 and 1 are the captions of the damping row, so a
// new label needs a number above 33.
constexpr std::array<Outrigger, 4> kOutriggers{{
    {"左前支腿：ZO", 2, 3, 3000, 3480, {{{4, 22}, {5, 23}, {6, 24}}}},
    {"右前支腿：ZO", 7, 8, 3960, 4440, {{{9, 25}, {11, 26}, {10, 27}}}},
    {"左后支腿：ZO", 12, 13, 4800, 5280, {{{14, 28}, {16, 29}, {15, 30}}}},
    {"右后支腿：ZO", 17, 18, 5760, 6240, {{{19, 31}, {21, 32}, {20, 33}}}},
}};

struct ValueColumn {
    const char* caption;
    int captionX;
    int valueX;
};

constexpr std::array<ValueColumn, 3> kColumns{{{"HL：", 3120, 3720}, {"H：", 4680, 5160}, {"HH：", 6240, 6840}}};

Control whiteLabel(int i, Rect r, std::string_view caption) {
    return label(labelId(i), r, caption).font(fonts::song12).back(colours::white);
}

std::vector<Control> content() {
    std::vector<Control> out{
        shape("Shape1", {2400, 2760, 6135, 4095}, ShapeKind::Rectangle),
        shape("Shape2", {2400, 6840, 6135, 495}, ShapeKind::Rectangle),
    };
    for (const Outrigger& o : kOutriggers) {
        out.push_back(whiteLabel(o.nameLabel, {2760, o.y, 1695, 330}, o.name));
        out.push_back(label(labelId(o.zeroPointItem), {6240, o.y, 1404, 310}, "设置为零点")
                          .font(fonts::song12)
                          .border()
                          .centred());
        // c indexes both tables, so reordering one without the other would put a value beside the
        // wrong caption.
        for (std::size_t c = 0; c < kColumns.size(); ++c) {
            const auto [caption, value] = o.captionAndValue[c];
            out.push_back(whiteLabel(caption, {kColumns[c].captionX, o.valueRowY, 375, 330}, kColumns[c].caption));
            out.push_back(whiteLabel(value, {kColumns[c].valueX, o.valueRowY, 375, 330}, "0"));
        }
    }
    out.push_back(label("Label1(0)", {2640, 6960, 2415, 330}, "臂架减震：得电时间：").font(fonts::song12));
    for (int d = 0; d < 5; ++d) out.push_back(digitCell("Text1(" + std::to_string(d) + ")", 5160 + 120 * d, 6960, "0"));
    out.push_back(label("Label1(1)", {6360, 6960, 975, 330}, "相位角：").font(fonts::song12));
    // The second field continues the numbering at 5, which is what makes it field 1 of
    // kDampingFields.
    for (int d = 0; d < 5; ++d)
        out.push_back(digitCell("Text1(" + std::to_string(5 + d) + ")", 7440 + 120 * d, 6960, "0"));
    out.push_back(restoreDefaultsItem("Label3", {6240, 7560, 1410, 315}));
    return out;
}

}  // namespace

Form27::Form27(System& sys) : FramedScreen(sys, kNumber, content()) {
    exposeVariable("cursorCell", cursor.cursorCell);
    exposeVariable("digitInField", cursor.digitInField);
    exposeVariable("restoreFlag", cursor.restoreFlag);
    onKey(1, &Form27::goHome);
    onKey(2, &Form27::goMenu);
    onKey(4, &Form27::moveInField);
    onKey(5, &Form27::stepDigit);
    onKey(6, &Form27::nextField);
}

// Marks the first digit before any key is pressed, so the user can see which cell F5 will change.
void Form27::load() { keyMap.highlightFirstDigit(kDampingFields); }

void Form27::goHome() { sys.goTo(3); }

void Form27::goMenu() { sys.goTo(15); }

void Form27::moveInField() { keyMap.cursorStep(kDampingFields); }

void Form27::stepDigit() { keyMap.digitStep(kDampingFields); }

void Form27::nextField() { keyMap.nextField(kDampingFields); }

}  // namespace pump
