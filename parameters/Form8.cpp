#include "parameters/Form8.h"

#include <string>
#include <vector>

#include "core/FlagLabel.h"
#include "core/System.h"
#include "shell/Navigation.h"

namespace pump {

namespace {

std::vector<Control> content() {
    std::vector<Control> c;
    for (int i = 0; i < 8; ++i) {
        Control cell = textBox("Text1(" + std::to_string(i) + ")", {4920 + 240 * i, 4560, 255, 465}, "0")
                           .font(fonts::sansSerif13);
        if (i == 0) cell.colours(Plain);  // the others keep the window colours until an entry paints them
        c.push_back(std::move(cell));
    }
    c.push_back(label("Label1", {3720, 3600, 4215, 375}, "请输入密码")
                    .font(fonts::sansSerif18).fore(colours::green).centred());
    c.push_back(label("Label2", {3480, 5880, 4935, 375}, "请按【确定】键开始输入密码")
                    .font(fonts::sansSerif18).fore(colours::red).centred());
    c.push_back(label("Label3", {2160, 3120, 615, 615}).hidden());  // OriginFlag
    c.push_back(label("Label4", {1800, 4080, 2055, 495}).hidden());
    return c;
}

}  // namespace

Form8::Form8(System& sys) : FramedScreen(sys, kNumber, content()) {
    onKey(1, &Form8::goBack);
}

// Back to where the screen was entered from; without an origin there is nowhere to go.
void Form8::goBack() {
    switch (flagOf(ctl("Label3").back())) {
    case Flag::Red: sys.goTo(7); break;
    case Flag::Green:
        sys.goTo(4);
        resetFunctionMenu(sys, {1});
        break;
    case Flag::Neither: break;
    }
}

}  // namespace pump
