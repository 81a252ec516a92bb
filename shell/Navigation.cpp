/*
 * Changes controls of screens 3, 4 and 8 on behalf of other screens, reading and leaving state in
 * their colours, captions and timer.
 */
#include "shell/Navigation.h"

#include "core/FlagLabel.h"

namespace pump {

void resyncBlink(System& sys) {
    Screen& run = sys.screen(3);
    switch (flagOf(run.ctl("Label20").fore())) {
    case Flag::Red: run.ctl("Timer2").setEnabled(true); break;
    case Flag::Green: run.ctl("Timer2").setEnabled(false); break;
    case Flag::Neither: break;
    }
}

void resetFunctionMenu(System& sys, std::initializer_list<int> lightGreenItems) {
    Screen& menu = sys.screen(4);
    menu.ctl("Label1", 0).setBack(colours::red);
    // Runs after item 0 is painted, so a 0 in the list would overwrite the red.
    for (int i : lightGreenItems) menu.ctl("Label1", i).setBack(colours::lightGreen);
}

void armPasswordScreen(System& sys, PasswordOrigin origin) {
    Screen& pw = sys.screen(8);
    pw.ctl("Label3").setBack(flagColour(origin == PasswordOrigin::InformationPage));
    for (int i = 0; i < 8; ++i) pw.ctl("Text1", i).setCaption("*");
    // From the function menu, the status line keeps its present text and colour.
    if (origin == PasswordOrigin::InformationPage) {
        Control& status = pw.ctl("Label2");
        status.setCaption("请按【确定】键开始输入密码");
        status.setFore(colours::red);
    }
}

}  // namespace pump
