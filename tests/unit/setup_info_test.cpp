// The information pages' ways out: which of them re-applies the forced-pumping blink, and
// the password screen armed afresh from the second page.
#include <gtest/gtest.h>

#include "core/System.h"
#include "test_support.h"

namespace pump {
namespace {

using testing::Panel;

// After the first save, on the first information page, with the blink timer out of step
// with ForcedPumpingFlag so that a resync shows.
struct OnInfoPage {
    Panel panel;
    OnInfoPage() {
        panel.run("wait 2s\npress F2\npress F1\npress F6\npress F5 x2\npress F6\nexpect screen Form6");
        panel.screen(3).ctl("Label20").setFore(colours::red);
        panel.screen(3).ctl("Timer2").setEnabled(false);
    }
    bool blinking() { return panel.screen(3).ctl("Timer2").enabled(); }
};

TEST(InfoPages, HomeFromPage1ResyncsTheBlinkAndFromPage2DoesNot) {
    OnInfoPage a;
    a.panel.run("press F1\nexpect screen Form3");
    EXPECT_TRUE(a.blinking());

    OnInfoPage b;
    b.panel.run("press F3\npress F1\nexpect screen Form3");
    EXPECT_FALSE(b.blinking());

    OnInfoPage c;  // nor does the way to the menu
    c.panel.run("press F2\nexpect screen Form4");
    EXPECT_FALSE(c.blinking());
}

TEST(InfoPages, PasswordScreenArmedAgainAfterAnError) {
    OnInfoPage p;
    p.panel.run("press F3\npress F6\nexpect screen Form8\npress F1\nexpect screen Form7");
    Screen& pw = p.panel.screen(8);
    pw.ctl("Label2").setCaption("密码错误！");
    pw.ctl("Label3").setBack(colours::green);
    pw.ctl("Text1", 3).setCaption("5");
    p.panel.run("press F6\nexpect screen Form8");
    EXPECT_EQ(pw.ctl("Label2").caption(), "请按【确定】键开始输入密码");
    EXPECT_EQ(pw.ctl("Label2").fore(), colours::red);
    EXPECT_EQ(pw.ctl("Label3").back(), colours::red);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(pw.ctl("Text1", k).caption(), "*") << k;
}

// The pages keep the last save while the setup pages are edited again.
TEST(InfoPages, ShowTheLastSaveNotTheLiveRows) {
    OnInfoPage p;
    p.panel.sys().goTo(9);
    p.panel.run("press F4\npress F2\npress F6 x7\npress F4");
    EXPECT_EQ(p.panel.screen(6).ctl("Label1", 0).caption(), "五十铃底盘欧2");
    EXPECT_EQ(p.panel.screen(7).ctl("Label1", 7).caption(), "07BC52921618");
    p.panel.run("press F1");
    EXPECT_EQ(p.panel.screen(6).ctl("Label1", 0).caption(), "三菱底盘");
    EXPECT_EQ(p.panel.screen(7).ctl("Label1", 7).caption(), "17BC52921618");
}

}  // namespace
}  // namespace pump
