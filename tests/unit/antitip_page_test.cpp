// The anti-tipping and boom-damping page keeps everything when it is left, and no key
// reaches its outrigger block.
#include <gtest/gtest.h>

#include <string>

#include "core/System.h"
#include "test_support.h"
#include "tools/scenario/Scenario.h"

namespace pump {
namespace {

using testing::Panel;

// Drives Form27 by its number keys and compares text dumps of the screen taken before and after.
// AntiTip opens the page when it is built, press() plays a string of digits as keys, and
// leaveAndComeBack() goes out by F1 or F2 and returns with goTo. Tests that need an untouched
// start build a new AntiTip, since the state stays with its panel. A cell counts as highlighted
// only if both its text and back colours match.
bool isHighlight(const Control& c) { return c.fore() == Highlight.fore && c.back() == Highlight.back; }

struct AntiTip {
    Panel panel;
    AntiTip() { panel.sys().goTo(27); }
    Screen& s() { return panel.screen(27); }
    std::string dump() { return ScenarioRunner::dump(s()); }
    void press(std::string_view keys) {
        // The digit is the key's number, so "5 66" is F5 and then F6 twice; blanks only group the
        // keys.
        for (char k : keys)
            if (k != ' ') panel.sys().press(k - '0');
    }
    void leaveAndComeBack(int key) {
        press(std::to_string(key));
        // F1 must lead to Form3 and F2 to Form15, which also proves that the page was really left.
        EXPECT_EQ(panel.sys().visibleNumber(), key == 1 ? 3 : 15);
        panel.sys().goTo(27);
    }
};

TEST(AntiTipPage, FirstShowing) {
    AntiTip p;
    EXPECT_TRUE(isHighlight(p.s().ctl("Text1", 0)));
    for (int i = 1; i < 10; ++i) EXPECT_EQ(p.s().ctl("Text1", i).back(), colours::windowBack);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(p.s().ctl("Text1", i).caption(), "0");
    EXPECT_TRUE(p.s().ctl("Image3").visible());
    EXPECT_FALSE(p.s().ctl("Image4").visible());
    EXPECT_EQ(p.s().ctl("Label3").caption(), "恢复默认值");
}

TEST(AntiTipPage, F3DoesNothing) {
    for (const char* before : {"", "4 6 5", "66"}) {
        SCOPED_TRACE(before);
        AntiTip p;
        p.press(before);
        const std::string state = p.dump();
        p.press("3");
        EXPECT_EQ(p.dump(), state);
        EXPECT_EQ(p.panel.sys().visibleNumber(), 27);
    }
}

// F1 and F2 leave the page exactly as it was, a selected item included.
TEST(AntiTipPage, LeavingKeepsEverything) {
    for (int key : {1, 2}) {
        SCOPED_TRACE(key);
        {
            AntiTip p;
            p.press("5 6 44 5");
            ASSERT_EQ(*p.s().variable("cursorCell"), 7);
            const std::string state = p.dump();
            p.leaveAndComeBack(key);
            EXPECT_EQ(p.dump(), state);
            // One more key shows that the kept state still works and does not merely look the
            // same.
            p.press("6");
            EXPECT_EQ(*p.s().variable("restoreFlag"), 1);
        }
        // Each following key changes the page, so each gets a page of its own, brought to the same
        // state.
        for (char then : {'5', '4', '6'}) {
            AntiTip p;
            p.press("5 66");
            const std::string state = p.dump();
            p.leaveAndComeBack(key);
            EXPECT_EQ(p.dump(), state);
            p.press(std::string(1, then));
            const std::string digits = [&] {
                std::string d;
                // The ten captions are joined in order, so "0150000120" has 1 and 5 in cells 1 and
                // 2, and 1 and 2 in cells 7 and 8.
                for (int i = 0; i < 10; ++i) d += p.s().ctl("Text1", i).caption();
                return d;
            }();
            if (then == '5') {
                EXPECT_EQ(p.dump(), state);
            } else {
                EXPECT_EQ(digits, then == '4' ? "0150000120" : "1000000000");
                EXPECT_TRUE(isHighlight(p.s().ctl("Text1", 0)));
                EXPECT_FALSE(p.s().ctl("Image4").visible());
            }
        }
    }
}

// The outrigger block's captions, values and zero-point items never change.
TEST(AntiTipPage, OutriggerBlockIsFixed) {
    AntiTip p;
    auto block = [&] {
        std::string out;
        for (int i = 2; i <= 33; ++i) {
            const Control& c = p.s().ctl("Label1", i);
            // The separators keep neighbouring captions from running together, so text moving from
            // one label to the next would show.
            out += c.caption() + "|" + std::to_string(c.back().bgr()) + "|";
        }
        return out;
    };
    const std::string before = block();
    int values = 0;
    // Each comparison adds 1 when true; labels 22 to 33 are twelve, so all must read "0".
    for (int i = 22; i <= 33; ++i) values += p.s().ctl("Label1", i).caption() == "0";
    EXPECT_EQ(values, 12);
    // Only F3 to F6 are mixed here, because F1 and F2 would leave the page.
    p.press("5 4 5 6 5 6 4 6 6 3 4 5 5 6 4 4 5 6 6 6 4");
    EXPECT_EQ(block(), before);
}

}  // namespace
}  // namespace pump
