#include "parameters/Form15.h"

#include <algorithm>

#include "core/System.h"
#include "shell/InitialParameters.h"
#include "shell/Navigation.h"
#include "tuning/TuningPage.h"

namespace pump {

namespace {

constexpr int kAntiTipItem = 2;

}  // namespace

Form15::Form15(System& sys)
    : FramedScreen(sys, kNumber, [] {
          auto c = MenuList::items(3360, 2760, fonts::song14,
                                   {"修改时钟", "常规泵送参数\r\n", "防倾翻和臂架减震标定",
                                    "CAN遥控器电流调节－快速", "CAN遥控器电流调节－慢速",
                                    "CAN遥控器臂架线性调节"},
                                   {});
          // AntiTipDampingFlag, set by the save of the initial parameters.
          c.push_back(label("Label2", {1800, 2880, 495, 615}, "Label2").hidden());
          return c;
      }()) {
    exposeVariable("cursorShort", cursorShort);
    exposeVariable("cursorFull", cursorFull);
    onKey(1, &Form15::goHome);
    onKey(2, &Form15::goBack);
    onKey(4, &Form15::moveUp);
    onKey(5, &Form15::moveDown);
    onKey(6, &Form15::open);
}

// The blink is set right before the run screen shows.
void Form15::goHome() {
    resyncBlink(sys);
    sys.goTo(3);
}

void Form15::goBack() {
    sys.goTo(4);
    resetFunctionMenu(sys, {1});
}

void Form15::moveUp() {
    Mode m = settled();
    menu_.moveUp(m.cursor, m.walk);
}

void Form15::moveDown() {
    Mode m = settled();
    menu_.moveDown(m.cursor, m.walk);
}

// Every red item opens, in this order; the menu's colours and cursors stay as they are.
void Form15::open() {
    settled();
    menu_.open({
        {3, [this] {
             sys.goTo(17);
             highlightFirstDigit(sys.screen(17));
         }},
        {4, [this] {
             sys.goTo(19);
             highlightFirstDigit(sys.screen(19));
         }},
        {0, [this] {
             sys.goTo(20);
             sys.screen(20).ctl("Timer1").setEnabled(true);
         }},
        {1, [this] { sys.goTo(16); }},
        {5, [this] { sys.goTo(22); }},
        {kAntiTipItem, [this] { sys.goTo(27); }},
    });
}

Form15::Mode Form15::mode() {
    if (antiTipDampingConfigured(sys)) return {kFullWalk, cursorFull};
    return {kShortWalk, cursorShort};
}

// The cursor in use names the one red item. Only an entry after a change of the setup
// rows can leave them apart: the red item is then the one selected in the other walk,
// and the cursor follows it; with no single red item of the walk the cursor's own item
// is selected again.
Form15::Mode Form15::settled() {
    Mode m = mode();
    const auto inWalk = [&](int i) { return std::find(m.walk.begin(), m.walk.end(), i) != m.walk.end(); };
    int red = -1;
    int reds = 0;
    for (int i = 0; i < MenuList::kItems; ++i)
        if (menu_.isSelected(i)) {
            ++reds;
            red = i;
        }
    if (reds == 1 && inWalk(red)) {
        m.cursor = red;
        return m;
    }
    if (!inWalk(m.cursor)) m.cursor = m.walk.front();
    for (int i = 0; i < MenuList::kItems; ++i) {
        Control& item = menu_.item(i);
        if (i == m.cursor)
            item.setBack(MenuSelectColour::selected);
        else if (item.back() == MenuSelectColour::selected)
            item.setBack(inWalk(i) ? MenuSelectColour::unselected : MenuSelectColour::disabled);
    }
    return m;
}

}  // namespace pump
