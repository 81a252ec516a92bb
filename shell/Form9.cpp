/*
 * Runs a setup page of ten option rows, one of them selected at a time. F6 moves the selection, F4
 * and F5 change the selected row's value, and F2 turns to screen 10. setupRow ties these together:
 * it picks the row's value control, its entry in fields() and, for a list row, its index variable.
 */
#include "shell/Form9.h"

#include "core/System.h"

namespace pump {

namespace {

struct RowDesign {
    const char* name;
    int nameWidth;
    const char* start;
};

// Entry i must describe the same row as entry i of fields(). The start text need not be the first
// choice: row 1 starts on 1750转/分, the second text of its pair.
constexpr std::array<RowDesign, Form9::kRows> kDesign{{
    {"1、底盘选择", 2055, "五十铃底盘欧2"},
    {"2、最高泵送速度", 2055, "1750转/分"},
    {"3、排量选择", 2055, "大排量"},
    {"4、水泵选择", 2055, "高速水泵"},
    {"5、遥控器选择", 2055, "CAN总线型"},
    {"6、液压系统", 2055, "电控换向"},
    {"7、遥控器排量调节方式", 2655, "档位开关"},
    {"8、臂架限位选择", 2055, "旋转编码器"},
    {"9、多路阀", 2055, "进口"},
    {"10、支腿阀", 2055, "手动"},
}};

std::vector<Control> rows() {
    std::vector<Control> out;
    for (int i = 0; i < Form9::kRows; ++i) {
        // Rows are 480 apart, so row 0 lies at 2880 and row 9 at 7200.
        const int y = 2880 + 480 * i;
        const RowDesign& d = kDesign[std::size_t(i)];
        out.push_back(OptionRow::name(i, 2280, y, d.nameWidth, d.name));
        out.push_back(OptionRow::value(i, 5160, y, d.start));
    }
    return out;
}

// Built once, on the first call, and then shared by later calls.
const std::array<ChoiceField, Form9::kRows>& fields() {
    static const std::array<ChoiceField, Form9::kRows> f{
        ChoiceField::list({"五十铃底盘欧2", "五十铃底盘欧3", "康德底盘", "马克底盘", "奔驰底盘", "日野底盘",
                           "沃尔沃底盘", "三菱底盘"}),
        ChoiceField::twoText("1500转/分", "1750转/分"),
        ChoiceField::twoText("大排量", "小排量"),
        ChoiceField::twoText("高速水泵", "低速水泵"),
        ChoiceField::twoText("普通型", "CAN总线型"),
        ChoiceField::twoText("电控换向", "液压换向"),
        ChoiceField::list({"档位开关", "钮子开关", "旋钮开关"}),
        ChoiceField::twoText("接近开关", "旋转编码器"),
        ChoiceField::twoText("进口", "自制"),
        ChoiceField::twoText("手动", "电动"),
    };
    return f;
}

}  // namespace

Form9::Form9(System& sys) : FramedScreen(sys, kNumber, rows()) {
    exposeVariable("setupRow", setupRow);
    exposeVariable("chassisIndex", chassisIndex);
    exposeVariable("switchTypeIndex", switchTypeIndex);
    exposeVariable("pageToggle", pageToggle);
    onKey(2, &Form9::goF2);
    onKey(4, &Form9::changeUp);
    onKey(5, &Form9::changeDown);
    onKey(6, &Form9::nextRow);
}

// Gives an index for the two list rows, 0 and 6, and null for the rest. A row that becomes a list
// in fields() needs a case here too, because change() dereferences the result.
int* Form9::listIndexOf(int row) {
    if (row == 0) return &chassisIndex;
    if (row == 6) return &switchTypeIndex;
    return nullptr;
}

void Form9::load() {
    OptionRow::valueOf(*this, 0).setCaption(kDesign[0].start);
    OptionRow::select(*this, 0);
}

void Form9::goF2() { sys.goTo(10); }

void Form9::changeUp() { change(false); }
void Form9::changeDown() { change(true); }

void Form9::change(bool forward) {
    const ChoiceField& field = fields()[std::size_t(setupRow)];
    Control& value = OptionRow::valueOf(*this, setupRow);
    // A two-text row ignores the direction, so F4 and F5 do the same there; these rows share the
    // one pageToggle.
    if (field.kind() == ChoiceField::Kind::TwoText) {
        field.applyToggle(value, pageToggle);
    } else if (forward) {
        field.stepNext(value, *listIndexOf(setupRow));
    } else {
        field.stepPrevious(value, *listIndexOf(setupRow));
    }
}

void Form9::nextRow() {
    // The old row must be unselected before setupRow moves on. After row 9 the walk returns to row
    // 0.
    OptionRow::unselect(*this, setupRow);
    setupRow = setupRow == kRows - 1 ? 0 : setupRow + 1;
    OptionRow::select(*this, setupRow);
}

}  // namespace pump
