/*
 * Builds ten name and value pairs from kRows and binds four keys. F3 turns back to screen 6, F1
 * and F2 leave for the run screen and the menu and reset the function menu's item 4, and F6 goes
 * to the password screen.
 */
#include "shell/Form7.h"

#include <array>

#include "core/System.h"
#include "shell/Navigation.h"

namespace pump {

namespace {

constexpr int kNameX = 2520;
constexpr int kValueX = 5280;
constexpr int kHeight = 375;
constexpr int kValueWidth = 3135;

// The ids are written out in full because they cannot be worked out from the row's place: the
// names skip a number, and the first value is Label2 while the others are Label1(0) to Label1(8).
struct Row {
    const char* nameId;
    const char* name;
    int nameWidth;
    int nameY;
    const char* valueId;
    int valueY;
};

// There is no Label3(1).
constexpr std::array<Row, 10> kRows{{
    {"Label3(0)", "支   腿   阀", 2295, 2760, "Label2", 2760},
    {"Label3(2)", "单侧支撑功能", 2295, 3240, "Label1(0)", 3240},
    {"Label3(3)", "防 倾 翻 控 制", 2415, 3720, "Label1(1)", 3720},
    {"Label3(4)", "泵车水平检测", 2055, 4200, "Label1(2)", 4200},
    {"Label3(5)", "水 位 传 感 器", 1815, 4680, "Label1(3)", 4680},
    {"Label3(6)", "臂   架  减  震", 2175, 5160, "Label1(4)", 5160},
    {"Label3(7)", "安   装   GPS", 2175, 5640, "Label1(5)", 5640},
    {"Label3(8)", "智  能  臂  架  统", 2175, 6120, "Label1(6)", 6120},
    {"Label3(9)", "砼  泵  编  号", 2055, 6675, "Label1(7)", 6630},
    {"Label3(10)", "使用国家代码", 2055, 7200, "Label1(8)", 7150},
}};

std::vector<Control> content() {
    std::vector<Control> out;
    for (const Row& r : kRows) {
        out.push_back(label(r.nameId, {kNameX, r.nameY, r.nameWidth, kHeight}, r.name).font(fonts::sansSerif12));
        // Written only by the save; the design caption is never seen.
        std::string_view design(r.valueId);
        // Cuts the index off the id, so "Label1(3)" gives "Label1". "Label2" has no bracket; find
        // then returns npos and substr keeps the whole text.
        design = design.substr(0, design.find('('));
        out.push_back(label(r.valueId, {kValueX, r.valueY, kValueWidth, kHeight}, design)
                          .font(fonts::sansSerif12)
                          .border()
                          .centred());
    }
    return out;
}

}  // namespace

Form7::Form7(System& sys) : FramedScreen(sys, kNumber, content()) {
    onKey(1, &Form7::goHome);
    onKey(2, &Form7::goMenu);
    onKey(3, &Form7::goF3);
    onKey(6, &Form7::goPassword);
}

// Unlike page 1, no blink resync on the way home.
void Form7::goHome() {
    sys.goTo(3);
    resetFunctionMenu(sys, {4});
}

void Form7::goMenu() {
    sys.goTo(4);
    resetFunctionMenu(sys, {4});
}

void Form7::goF3() { sys.goTo(6); }

void Form7::goPassword() {
    sys.goTo(8);
    // The origin tells this way in from the one on Form4, which passes FunctionMenu.
    armPasswordScreen(sys, PasswordOrigin::InformationPage);
}

}  // namespace pump
