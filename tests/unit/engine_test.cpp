// The screen engine: lazy creation with its once-only load step, one visible screen,
// keys without handlers, and timers on virtual time.
#include <gtest/gtest.h>

#include "core/System.h"
#include "test_support.h"

namespace pump {
namespace {

using testing::Panel;

TEST(Engine, StartShowsOnlyForm1) {
    Panel panel;
    EXPECT_EQ(panel.sys().visibleNumber(), 1);
    for (int n = 2; n <= kScreenCount; ++n) EXPECT_EQ(panel.sys().peek(n), nullptr) << n;
}

TEST(Engine, StartUpRunsOnItsTimers) {
    Panel panel;
    panel.run(R"(
        wait 999ms
        expect screen Form1
        expect not created Form2
        wait 1ms
        expect screen Form2
        expect Form1.Timer1.enabled = false
        expect Form2.Label1.caption = "正在与QARN检验本地参数设置..."
        expect not created Form9
        wait 999ms
        expect screen Form2
        wait 1ms
        expect screen Form9
        expect Form2.Timer1.enabled = false
        wait 10s
        expect screen Form9
    )");
}

TEST(Engine, KeysDuringStartUpChangeNothing) {
    Panel panel;
    panel.run("press F1\npress F2\npress F3\npress F4\npress F5\npress F6 x3\nexpect screen Form1");
    panel.run("wait 1s\npress F1\npress F2\npress F6\nexpect screen Form2\nwait 1s\nexpect screen Form9");
}

TEST(Engine, ReadingAnotherScreenCreatesItAndLoadsOnce) {
    Panel panel;
    System& sys = panel.sys();
    ASSERT_EQ(sys.peek(7), nullptr);
    sys.screen(7).ctl("Image1").setVisible(false);  // a write from elsewhere creates it hidden
    ASSERT_NE(sys.peek(7), nullptr);
    EXPECT_FALSE(sys.peek(7)->isVisible());
    EXPECT_EQ(sys.visibleNumber(), 1);
    Screen* first = sys.peek(7);
    sys.goTo(7);
    EXPECT_EQ(sys.peek(7), first);
    EXPECT_FALSE(sys.screen(7).ctl("Image1").visible());
}

TEST(Engine, ExactlyOneScreenVisible) {
    Panel panel;
    System& sys = panel.sys();
    for (int n : {3, 9, 4, 25, 26, 1, 14}) {
        sys.goTo(n);
        int visible = 0;
        for (int i = 1; i <= kScreenCount; ++i)
            if (sys.peek(i) && sys.peek(i)->isVisible()) ++visible;
        EXPECT_EQ(visible, 1);
        EXPECT_EQ(sys.visibleNumber(), n);
    }
}

TEST(Engine, UnknownControlIsAnError) {
    Panel panel;
    EXPECT_THROW(panel.screen(1).ctl("Label99"), std::out_of_range);
}

}  // namespace
}  // namespace pump
