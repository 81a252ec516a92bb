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

namespace pump {
namespace {

// Timers on virtual time, on a screen of their own.
class TimerScreen : public Screen {
public:
    TimerScreen(System& sys, const Scheduler& sched, std::vector<std::int64_t>& log)
        : Screen(sys, 1, {timer("Timer1", 1000, true), timer("Timer2", 250, false)}), sched_(sched), log_(log) {
        onTick("Timer1", &TimerScreen::tick1);
    }
    void tick1() { log_.push_back(sched_.now()); }

private:
    const Scheduler& sched_;
    std::vector<std::int64_t>& log_;
};

class SchedulerTest : public ::testing::Test {
protected:
    SchedulerTest() {
        for (auto& c : screen.controls()) sched.add(c);
    }
    System sys{std::make_shared<FollowingClock>(LocalDateTime{}, [] { return 0; })};
    std::vector<std::int64_t> log;
    Scheduler sched;
    TimerScreen screen{sys, sched, log};
};

TEST_F(SchedulerTest, TicksStayOnTheirGridWhenHandledLate) {
    sched.advanceTo(2500);  // handled late: both due ticks still fire, at their own times
    sched.advanceTo(3000);
    sched.advanceTo(3999);
    sched.advanceTo(4000);
    EXPECT_EQ(log, (std::vector<std::int64_t>{1000, 2000, 3000, 4000}));
}

TEST(Timers, HiddenScreensTickAndTheSystemRestartsTimersItOwns) {
    testing::Panel panel;
    System& sys = panel.sys();
    // Form1's SplashTimer fires at 1000 although nothing looks at Form1 by then.
    sys.advanceTo(999);
    EXPECT_TRUE(sys.screen(1).ctl("Timer1").enabled());
    Control& splash = sys.screen(1).ctl("Timer1");
    splash.setInterval(1000);  // at 999: restarts the count
    sys.advanceTo(1998);
    EXPECT_EQ(sys.visibleNumber(), 1);
    sys.advanceTo(1999);
    EXPECT_EQ(sys.visibleNumber(), 2);
    // Enabling a disabled timer restarts its count too.
    Control& boot = sys.screen(2).ctl("Timer1");
    sys.advanceTo(2500);
    boot.setEnabled(false);
    sys.advanceTo(4000);
    boot.setEnabled(true);
    sys.advanceTo(4999);
    EXPECT_EQ(sys.visibleNumber(), 2);
    sys.advanceTo(5000);
    EXPECT_EQ(sys.visibleNumber(), 9);
}

}  // namespace
}  // namespace pump
