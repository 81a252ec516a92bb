/*
 * Runs a six-item menu in which F4 and F5 move the cursor, F6 opens the selected item and F1
 * leaves for screen 26. The moves follow kWalk, which leaves out items 2 and 3.
 */
#include "shell/Form25.h"

#include "core/System.h"
#include "shell/Navigation.h"

namespace pump {

Form25::Form25(System& sys)
    : FramedScreen(sys, kNumber,
                   MenuList::items(3600, 2880, fonts::times14,
                                   {"I/O Test\r\n", "Modify Parameter\r\n", "Expert System\r\n",
                                    "Working Condition Query", "Information Query", "Chinese Selected\r\n"},
                                   {2, 3})) {
    exposeVariable("menuCursor", menuCursor);
    onKey(1, &Form25::goPicture);
    onKey(4, &Form25::moveUp);
    onKey(5, &Form25::moveDown);
    onKey(6, &Form25::open);
}

// "Home Page" leads to the English run-screen picture, not to the run screen.
void Form25::goPicture() {
    // The reset belongs to the way out, because F6 on screen 26 comes back here without resetting
    // the menu.
    resetMenu();
    sys.goTo(26);
}

void Form25::moveUp() { menu_.moveUp(menuCursor, kWalk); }
void Form25::moveDown() { menu_.moveDown(menuCursor, kWalk); }

void Form25::open() {
    menu_.open({
        {5, [this] {
             sys.goTo(4);
             resetFunctionMenu(sys, {1, 4, 5});
         }},
    });
}

}  // namespace pump
