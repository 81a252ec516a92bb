// The clock-setting screen: its one-second count over every carry, and the steps of each
// field in both the forms its boxes hold.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/System.h"
#include "test_support.h"

namespace pump {
namespace {

using testing::Panel;

using Boxes = std::array<const char*, 9>;  // year digits, month, day, hour, minute, second

// On the clock-setting screen, first opened, through the password and the menu.
struct OnClockScreen {
    // Gets to Form20 by keys, as an operator would, and the last script line confirms the arrival
    // before a test goes on.
    OnClockScreen() {
        panel.run(testing::kToPasswordFromMenu);
        panel.run(testing::kEnterDefaultCode);
        panel.run("press F6\nexpect screen Form20");
    }
    Screen& clock() { return panel.screen(20); }
    // Writes the nine captions directly, without any key, so a test can start from any date and
    // from one-digit or two-digit texts.
    void set(const Boxes& b) {
        for (int i = 0; i < 9; ++i) clock().ctl("Text1", i).setCaption(b[std::size_t(i)]);
    }
    Panel panel;
};

TEST(ClockSettingTick, CarriesThroughEveryField) {
    struct Case {
        const char* name;
        Boxes before, after;
    };
    // A field that changes is written without a leading zero, so second 59 becomes "0", while
    // untouched fields keep their form, such as "05". Months are not told apart by length in these
    // cases: day 30 of February goes on to 31, and only 31 carries to the first of month 3. The
    // year carries through its four single digits, and 9999 returns to 0000.
    const Case cases[] = {
        {"second 58", {"2", "0", "2", "6", "3", "05", "9", "4", "58"}, {"2", "0", "2", "6", "3", "05", "9", "4", "59"}},
        {"second 59", {"2", "0", "2", "6", "3", "05", "9", "4", "59"}, {"2", "0", "2", "6", "3", "05", "9", "5", "0"}},
        {"two-digit forms", {"2", "0", "2", "6", "03", "05", "09", "09", "09"}, {"2", "0", "2", "6", "03", "05", "09", "09", "10"}},
        {"hour", {"2", "0", "2", "6", "3", "05", "9", "59", "59"}, {"2", "0", "2", "6", "3", "05", "10", "0", "0"}},
        {"day 30 of February", {"2", "0", "2", "6", "02", "30", "23", "59", "59"}, {"2", "0", "2", "6", "02", "31", "0", "0", "0"}},
        {"day 31 of February", {"2", "0", "2", "6", "2", "31", "23", "59", "59"}, {"2", "0", "2", "6", "3", "1", "0", "0", "0"}},
        {"year 2099", {"2", "0", "9", "9", "12", "31", "23", "59", "59"}, {"2", "1", "0", "0", "1", "1", "0", "0", "0"}},
        {"year 1999", {"1", "9", "9", "9", "12", "31", "23", "59", "59"}, {"2", "0", "0", "0", "1", "1", "0", "0", "0"}},
        {"year 9999", {"9", "9", "9", "9", "12", "31", "23", "59", "59"}, {"0", "0", "0", "0", "1", "1", "0", "0", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new panel for each case, so no count is carried over from the one before.
        OnClockScreen s;
        s.panel.run("press F2\nexpect screen Form15");  // the count runs while the screen is hidden
        s.set(c.before);
        s.panel.run("wait 1s");
        for (int i = 0; i < 9; ++i) EXPECT_EQ(s.clock().ctl("Text1", i).caption(), c.after[std::size_t(i)]) << i;
    }
}

TEST(ClockSettingKeys, FieldsStepWithWrapInTwoDigits) {
    struct Case {
        int field;  // 1 month .. 5 second
        const char* before;
        const char* key;
        const char* after;
    };
    // F4 steps up and F5 down, wrapping at the ends: month 1 to 12, day 1 to 31, hour 0 to 23,
    // minute and second 0 to 59. Unlike the running count, a key writes two digits, so "7" becomes
    // "08".
    const Case cases[] = {
        {1, "1", "F5", "12"},  {1, "01", "F5", "12"}, {1, "12", "F4", "01"}, {1, "9", "F4", "10"},
        {2, "31", "F4", "01"}, {2, "1", "F5", "31"},  {2, "7", "F4", "08"},
        {3, "0", "F5", "23"},  {3, "23", "F4", "00"}, {3, "00", "F4", "01"},
        {4, "9", "F4", "10"},  {4, "8", "F4", "09"},  {4, "0", "F5", "59"},  {4, "59", "F4", "00"},
        {5, "59", "F4", "00"}, {5, "00", "F5", "59"}, {5, "10", "F5", "09"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("field " + std::to_string(c.field) + " " + c.before + " " + c.key);
        OnClockScreen s;
        // The first F6 puts the cursor on the year, so month, field 1, needs two presses and
        // second, field 5, needs six.
        s.panel.run("press F6 x" + std::to_string(c.field + 1));
        // Boxes 0 to 3 hold the year's digits, which puts the month in box 4 and the second in box
        // 8.
        Control& box = s.clock().ctl("Text1", 3 + c.field);
        // The case stops here if the cursor is elsewhere, since the key would then step another
        // box.
        ASSERT_EQ(box.back(), colours::yellow);
        // Set after the cursor has arrived, so the key has to work from the text now in the box.
        box.setCaption(c.before);
        s.panel.run(std::string("press ") + c.key);
        EXPECT_EQ(box.caption(), c.after);
        EXPECT_EQ(box.back(), colours::yellow);
        // No other box changed.
        for (int i = 0; i < 9; ++i) {
            if (i == 3 + c.field) continue;
            EXPECT_NE(s.clock().ctl("Text1", i).back(), colours::yellow) << i;
        }
    }
}

// The year's digits step alone, without carry, and only the one under the cursor.
TEST(ClockSettingKeys, YearDigitsStepWithoutCarry) {
    OnClockScreen s;
    s.set({"2", "0", "9", "0", "3", "05", "9", "4", "9"});
    // F6 puts the cursor on the first digit and two F3 move it to the third, where F4 turns 9 into
    // 0 without raising the second. The next F3 moves to the fourth, where F5 turns 0 into 9
    // without borrowing: 2090 becomes 2009.
    s.panel.run("press F6\npress F3 x2\npress F4\npress F3\npress F5");
    EXPECT_EQ(s.clock().ctl("Text1", 0).caption(), "2");
    EXPECT_EQ(s.clock().ctl("Text1", 1).caption(), "0");
    EXPECT_EQ(s.clock().ctl("Text1", 2).caption(), "0");
    EXPECT_EQ(s.clock().ctl("Text1", 3).caption(), "9");
    EXPECT_EQ(s.clock().ctl("Text1", 3).back(), colours::yellow);
    // The digit that the cursor has left must go back to white.
    EXPECT_EQ(s.clock().ctl("Text1", 2).back(), colours::white);
}

}  // namespace
}  // namespace pump
