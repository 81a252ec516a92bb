/*
 * Lets F4 and F5 move over the menu items and F6 open the selected one, while F1 returns to the
 * run screen and puts the menu back to its start.
 */
#include "shell/Form4.h"

#include "core/System.h"
#include "shell/Form25.h"
#include "shell/Navigation.h"

namespace pump {

Form4::Form4(System& sys)
    : FramedScreen(sys, kNumber,
                   MenuList::items(3480, 3000, fonts::song14,
                                   {"I/O测试", "参数修改", "专家诊断", "工况查询", "信息查询", "中/英文切换"},
                                   {2, 3})) {
    exposeVariable("menuCursor", menuCursor);
    onKey(1, &Form4::goHome);
    onKey(4, &Form4::moveUp);
    onKey(5, &Form4::moveDown);
    onKey(6, &Form4::open);
}

void Form4::goHome() {
    sys.goTo(3);
    resyncBlink(sys);
    menu_.reset(menuCursor, kWalk);
}

void Form4::moveUp() { menu_.moveUp(menuCursor, kWalk); }
void Form4::moveDown() { menu_.moveDown(menuCursor, kWalk); }

// The cursor goes home now; the opened item stays red until the way back repaints the menu.
void Form4::open() {
    menuCursor = 0;
    // The pairs are keyed by item number, not by place in kWalk: item 4 is the third stop of the
    // walk and opens screen 6.
    menu_.open({
        {0, [this] { sys.goTo(5); }},
        {4, [this] { sys.goTo(6); }},
        {1, [this] {
             sys.goTo(8);
             armPasswordScreen(sys, PasswordOrigin::FunctionMenu);
             resetFunctionMenu(sys, {1});
         }},
        {5, [this] {
             sys.goTo(25);
             // Form25 does not reset its own menu when its item 5 leads back here, so the way in
             // does it.
             sys.form<Form25>().resetMenu();
         }},
    });
}

}  // namespace pump
