/*
 * Builds a two-column table of names and bordered values, first the two version lines and then one
 * line for each entry of kRows. The keys only change screens: F3 turns to screen 7, F1 goes home
 * and F2 to the menu, and both of these reset the function menu on the way.
 */
#include "shell/Form6.h"

#include <array>

#include "core/System.h"
#include "shell/Navigation.h"

namespace pump {

namespace {

constexpr int kNameX = 2640;
constexpr int kValueX = 5520;
constexpr int kHeight = 375;
constexpr int kValueWidth = 3135;

Control name(std::string_view id, int y, int width, std::string_view caption) {
    return label(id, {kNameX, y, width, kHeight}, caption).font(fonts::sansSerif12);
}

// Written only by the save; the design caption is never seen.
Control value(std::string_view id, int y, std::string_view caption) {
    return label(id, {kValueX, y, kValueWidth, kHeight}, caption).font(fonts::sansSerif12).border().centred();
}

// Name and value have their own heights because some pairs are set a few units apart, such as 6015
// and 6020.
struct Row {
    const char* name;
    int nameY;
    int valueY;
};

constexpr std::array<Row, 9> kRows{{
    {"底   盘   选   择", 3600, 3600},
    {"最高泵送速度", 4080, 4080},
    {"排   量   选   择", 4560, 4560},
    {"水   泵   选   择", 5040, 5040},
    {"遥 控 器 选 择", 5520, 5520},
    {"液   压   系   统", 6015, 6020},
    {"遥控器排量调节方式", 6555, 6550},
    {"臂架限位选择", 7080, 7080},
    {"多   路   阀", 7560, 7590},
}};

std::vector<Control> content() {
    std::vector<Control> out{
        name("Label5(0)", 2640, 2775, "控制器程序版本\r\n"),
        value("Label18", 2640, "3.11"),
        name("Label5(1)", 3120, 2775, "显示器程序版本"),
        value("Label20", 3120, "3.0"),
    };
    for (int i = 0; i < int(kRows.size()); ++i) {
        const Row& r = kRows[std::size_t(i)];
        // Label5(0) and Label5(1) are taken by the version lines, so row i is named by Label5(i +
        // 2) but holds its value in Label1(i): row 3 uses Label5(5) and Label1(3).
        out.push_back(name("Label5(" + std::to_string(i + 2) + ")", r.nameY, i == 1 ? 2295 : 2775, r.name));
        out.push_back(value("Label1(" + std::to_string(i) + ")", r.valueY, "Label1"));
    }
    return out;
}

}  // namespace

Form6::Form6(System& sys) : FramedScreen(sys, kNumber, content()) {
    onKey(1, &Form6::goHome);
    onKey(2, &Form6::goMenu);
    onKey(3, &Form6::goF3);
}

void Form6::goHome() {
    sys.goTo(3);
    resyncBlink(sys);
    // Item 4 is the one that opens this page, and Form4 leaves it red until it is reset.
    resetFunctionMenu(sys, {4});
}

void Form6::goMenu() {
    sys.goTo(4);
    resetFunctionMenu(sys, {4});
}

void Form6::goF3() { sys.goTo(7); }

}  // namespace pump
