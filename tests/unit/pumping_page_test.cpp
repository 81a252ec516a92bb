// The pumping-parameters page 2: the reversing-type flag picks the table the keys edit,
// the other table never changes, and leaving clears the cursor variables only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/System.h"
#include "test_support.h"
#include "tools/scenario/Scenario.h"

namespace pump {
namespace {

using testing::Panel;

bool isHighlight(const Control& c) { return c.fore() == Highlight.fore && c.back() == Highlight.back; }

std::string digits(const Screen& s, const char* cells, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s.ctl(cells, i).caption();
    return out;
}

// Every property of one table's cells, for "nothing changed" checks.
std::string cellState(const Screen& s, const char* cells, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) {
        const Control& c = s.ctl(cells, i);
        out += c.caption() + (isHighlight(c) ? "*" : c.back() == Plain.back && c.fore() == Plain.fore ? "." : "~");
    }
    return out;
}

constexpr const char* kHydraulicStart = "05000040000200001000000000000020000"
                                        "10000080000600004000020000000000000";
constexpr const char* kElectricStart = "250001000000080000500020000200";

// After the first save, reversing type electric (the setup default) or hydraulic (row 6
// switched before the save); the page entered from page 1.
struct Pumping {
    Panel panel;
    explicit Pumping(bool hydraulic) {
        panel.run("wait 2s");
        if (hydraulic) panel.run("press F6 x5\npress F4\nexpect Form9.Label1(5).caption = \"液压换向\"");
        panel.run("press F2\npress F1\nexpect screen Form3");
        enter();
    }
    Screen& s() { return panel.screen(24); }
    const char* live() { return s().ctl("Label4").back() == colours::red ? "Text1" : "Text2"; }
    void enter() {
        panel.sys().goTo(16);
        panel.run("press F3\nexpect screen Form24");
    }
    void press(std::string_view keys) {
        for (char k : keys)
            if (k != ' ') panel.sys().press(k - '0');
    }
    int cursor() { return *s().variable("cursorCell"); }
    // The first highlighted cell of the live table, or -1.
    int highlighted() {
        const int n = live()[4] == '1' ? 30 : 70;
        for (int i = 0; i < n; ++i)
            if (isHighlight(s().ctl(live(), i))) return i;
        return -1;
    }
};

TEST(PumpingPage, FlagPicksTheTableF6Walks) {
    for (bool hydraulic : {false, true}) {
        SCOPED_TRACE(hydraulic ? "hydraulic" : "electric");
        Pumping p(hydraulic);
        const char* other = hydraulic ? "Text1" : "Text2";
        const int otherCount = hydraulic ? 30 : 70;
        const int fields = hydraulic ? 14 : 6;
        const std::string otherBefore = cellState(p.s(), other, otherCount);

        std::vector<int> visited;
        for (int k = 0; k < fields; ++k) {
            p.press("6");
            visited.push_back(p.highlighted());
        }
        EXPECT_TRUE(isHighlight(p.s().ctl("Label3")));
        EXPECT_TRUE(p.s().ctl("Image4").visible());
        std::vector<int> expected;
        for (int f = 5; f < fields * 5; f += 5) expected.push_back(f);
        expected.push_back(-1);
        EXPECT_EQ(visited, expected);

        p.press("4 5 44 5 6 5 666666666666666 4");
        EXPECT_EQ(cellState(p.s(), other, otherCount), otherBefore);
    }
}

TEST(PumpingPage, RestoreWritesTheLiveTableOnly) {
    {
        SCOPED_TRACE("electric");
        Pumping p(false);
        p.press("5 4 5 6 6 5 6666");
        EXPECT_EQ(digits(p.s(), "Text1", 30), "360001000010080000500020000200");
        p.press("4");
        EXPECT_EQ(digits(p.s(), "Text1", 30), "200003500020000350002000035000");
        EXPECT_EQ(digits(p.s(), "Text2", 70), kHydraulicStart);
        EXPECT_EQ(p.highlighted(), 0);
    }
    {
        SCOPED_TRACE("hydraulic");
        Pumping p(true);
        p.press("5 4 5 666666 5 6666666 5");
        EXPECT_EQ(digits(p.s(), "Text2", 70), "16000040000200001000000000000030000"
                                                "10000080000600004000020000000010000");
        p.press("6 4");
        EXPECT_EQ(digits(p.s(), "Text2", 70), kHydraulicStart);
        EXPECT_EQ(digits(p.s(), "Text1", 30), kElectricStart);
        EXPECT_EQ(p.highlighted(), 0);
    }
}

// Before any save the flag is neither colour and no table is live.
TEST(PumpingPage, FlagNeitherColourKeysDoNothing) {
    Panel panel;
    panel.sys().goTo(16);
    panel.run("press F3\nexpect screen Form24");
    const std::string before = ScenarioRunner::dump(panel.screen(24));
    for (int k : {4, 5, 6, 6, 4, 5}) panel.sys().press(k);
    EXPECT_EQ(ScenarioRunner::dump(panel.screen(24)), before);
}

// F1, F2 and F3 clear the three variables and repaint nothing; coming back from page 1
// the cursor starts again from cell 0 of the live table.
TEST(PumpingPage, LeavingClearsTheCursorVariables) {
    struct Exit {
        int key;
        int target;
    };
    for (Exit e : {Exit{1, 3}, Exit{2, 15}, Exit{3, 16}}) {
        SCOPED_TRACE(e.key);
        Pumping p(false);
        p.press("66 44");
        ASSERT_EQ(p.cursor(), 12);
        p.press(std::to_string(e.key));
        EXPECT_EQ(p.panel.sys().visibleNumber(), e.target);
        EXPECT_EQ(p.cursor(), 0);
        EXPECT_EQ(*p.s().variable("digitInField"), 0);
        EXPECT_TRUE(isHighlight(p.s().ctl("Text1", 12)));

        p.enter();
        EXPECT_EQ(p.highlighted(), 0);
        EXPECT_FALSE(isHighlight(p.s().ctl("Text1", 12)));
        p.press("4");
        EXPECT_EQ(p.highlighted(), 1);
        EXPECT_FALSE(isHighlight(p.s().ctl("Text1", 0)));
        EXPECT_EQ(p.cursor(), 1);
    }
}

TEST(PumpingPage, LeavingWithTheItemSelected) {
    Pumping p(false);
    p.press("666666");
    ASSERT_EQ(*p.s().variable("restoreFlag"), 1);
    p.press("2");
    EXPECT_EQ(*p.s().variable("restoreFlag"), 0);
    EXPECT_TRUE(isHighlight(p.s().ctl("Label3")));
    EXPECT_TRUE(p.s().ctl("Image4").visible());

    p.enter();
    EXPECT_FALSE(isHighlight(p.s().ctl("Label3")));
    EXPECT_FALSE(p.s().ctl("Image4").visible());
    p.press("5");
    EXPECT_EQ(p.s().ctl("Text1", 0).caption(), "3");
}

// A later save that switches row 6 makes the other table live; the digits edited in the
// first stay as they were.
TEST(PumpingPage, LaterSaveSwitchesTheTable) {
    Pumping p(false);
    p.press("5 6 5");
    p.press("1");
    p.panel.sys().goTo(9);
    p.panel.screen(9).ctl("Label1", 5).setCaption("液压换向");
    p.panel.run("press F2\npress F1\nexpect screen Form3\nexpect Form24.Label4.back = #00FF00");
    p.enter();
    p.press("5");
    EXPECT_EQ(digits(p.s(), "Text1", 10), "3500020000");
    EXPECT_EQ(p.s().ctl("Text2", 0).caption(), "1");
    EXPECT_EQ(digits(p.s(), "Text2", 70).substr(1), std::string(kHydraulicStart).substr(1));
}

TEST(PumpingPage, WindowAndControls) {
    Panel panel;
    Screen& s = panel.screen(24);
    EXPECT_EQ(s.windowBack(), colours::white);
    EXPECT_NE(s.find("Command6", 0), nullptr);
    EXPECT_EQ(s.find("Command6"), nullptr);
    EXPECT_EQ(s.ctl("Label3").caption(), "恢复默认植");
    EXPECT_FALSE(s.ctl("Label4").visible());
    EXPECT_EQ(s.ctl("Label2", 1).caption(), "高压最\r\n小排量 ");
    EXPECT_EQ(s.ctl("Label2", 2).caption(), "低压最\r\n小排量");
    EXPECT_EQ(s.ctl("Label1", 8).caption(), "<50% ");
    EXPECT_EQ(digits(s, "Text2", 70), kHydraulicStart);
    EXPECT_EQ(digits(s, "Text1", 30), kElectricStart);
    // The load step paints nothing: the cells are in the window colours until page 1's F3.
    EXPECT_EQ(s.ctl("Text1", 0).back(), colours::windowBack);
    EXPECT_EQ(s.ctl("Text2", 0).back(), colours::windowBack);
}

}  // namespace
}  // namespace pump
