// The parameter menu: the way home re-applying the blink, the entry steps of the tuning
// pages, and the selection that every entry through the password screen leaves, also
// after the setup rows changed between two visits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/System.h"
#include "shell/MenuList.h"
#include "test_support.h"

namespace pump {
namespace {

using testing::Panel;
using testing::redItems;

// On the parameter menu after the first save, through the function menu and the password.
struct OnParamMenu {
    OnParamMenu() {
        panel.run(testing::kToPasswordFromMenu);
        panel.run(testing::kEnterDefaultCode);
        panel.run("expect screen Form15");
    }
    // Out to the function menu and in again through the password screen.
    void reenter() {
        panel.run("press F2\nexpect screen Form4\npress F5\npress F6\nexpect screen Form8");
        panel.run(testing::kEnterDefaultCode);
        panel.run("expect screen Form15");
    }
    // What a save with rows 12 and 15 set so would leave: the live captions and the flag.
    void configure(bool antiTipOrDamping) {
        panel.screen(10).ctl("Label1", 4).setCaption(antiTipOrDamping ? "有" : "无");
        panel.screen(15).ctl("Label2").setBack(antiTipOrDamping ? colours::green : colours::red);
    }
    Screen& menu() { return panel.screen(15); }
    int var(const char* name) { return *menu().variable(name); }
    Panel panel;
};

TEST(ParamMenuHome, F1AppliesTheForcedPumpingFlagBeforeTheRunScreen) {
    struct Case {
        const char* flag;
        Colour fore;
        bool blinkBefore, blinkAfter;
    };
    for (const Case c : {Case{"on", colours::red, false, true}, Case{"off", colours::green, true, false},
                         Case{"neither", colours::windowText, true, true},
                         Case{"neither", colours::windowText, false, false}}) {
        SCOPED_TRACE(c.flag);
        OnParamMenu m;
        Screen& run = m.panel.screen(3);
        run.ctl("Label20").setFore(c.fore);
        run.ctl("Timer2").setEnabled(c.blinkBefore);
        m.panel.run("press F5 x2\npress F1\nexpect screen Form3");
        EXPECT_EQ(run.ctl("Timer2").enabled(), c.blinkAfter);
        EXPECT_EQ(redItems(m.menu()), std::vector<int>{2});
    }
}

// The menu itself puts the cursor on the first cell of the valve-current pages, and
// touches nothing else of them.
TEST(ParamMenuOpen, ValveCurrentPagesShowTheirFirstCellHighlighted) {
    for (const auto& [item, page] : {std::pair{3, 17}, std::pair{4, 19}}) {
        SCOPED_TRACE("Form" + std::to_string(page));
        OnParamMenu m;
        Screen& p = m.panel.screen(page);
        p.ctl("Text1", 0).setColours(Plain);
        const Colour secondBack = p.ctl("Text1", 1).back();
        const std::string firstDigit = p.ctl("Text1", 0).caption();
        m.panel.run("press F5 x" + std::to_string(item) + "\npress F6");
        EXPECT_EQ(m.panel.sys().visibleNumber(), page);
        EXPECT_EQ(p.ctl("Text1", 0).back(), colours::yellow);
        EXPECT_EQ(p.ctl("Text1", 0).fore(), colours::red);
        EXPECT_EQ(p.ctl("Text1", 0).caption(), firstDigit);
        EXPECT_EQ(p.ctl("Text1", 1).back(), secondBack);
        EXPECT_EQ(redItems(m.menu()), std::vector<int>{item});
    }
}

// Every entry paints item 2 by the flag whatever it showed, and leaves one selected item
// that the next key steps from.
TEST(ParamMenuEntry, AntiTipItemFollowsTheFlagOnEveryEntry) {
    struct Case {
        const char* name;
        Colour before;
        Colour flag;
        Colour after;
    };
    const Case cases[] = {
        {"grey, then fitted", colours::grey, colours::green, colours::lightGreen},
        {"offered, then not fitted", colours::lightGreen, colours::red, colours::grey},
        {"no flag", colours::yellow, colours::windowBack, colours::yellow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OnParamMenu m;
        m.menu().ctl("Label1", 2).setBack(c.before);
        m.menu().ctl("Label2").setBack(c.flag);
        m.reenter();
        EXPECT_EQ(m.menu().ctl("Label1", 2).back(), c.after);
        EXPECT_EQ(redItems(m.menu()), std::vector<int>{0});
    }
}

TEST(ParamMenuEntry, SelectedAntiTipItemStaysSelectedWhileOffered) {
    OnParamMenu m;
    m.panel.run("press F5 x2");
    m.reenter();
    EXPECT_EQ(redItems(m.menu()), std::vector<int>{2});
    m.panel.run("press F6\nexpect screen Form27\npress F2\npress F5");
    EXPECT_EQ(redItems(m.menu()), std::vector<int>{3});
    EXPECT_EQ(m.var("cursorFull"), 3);
}

// The setup rows changed between two visits, so the other walk and its cursor come into
// use: one item is selected on entry and the walk goes on from it.
TEST(ParamMenuEntry, OneSelectionAfterTheConfigurationChanged) {
    // A visit: the configuration the save left, then the keys pressed on the menu.
    struct Visit {
        bool fitted;
        const char* keys;
    };
    struct Case {
        const char* name;
        std::vector<Visit> visits;  // after the first entry, which finds damping fitted
        std::vector<int> redOnEntry;
        const char* then;
        std::vector<int> redAfter;
        const char* cursor;
        int cursorValue;
        int opens;
    };
    const Case cases[] = {
        {"item 2 withdrawn while selected",
         {{false, "press F5 x3"}, {true, "press F4 x2"}, {false, ""}},
         {0}, "press F5", {1}, "cursorShort", 1, 16},
        {"item 4, damping removed", {{true, "press F5 x4"}, {false, ""}}, {4}, "press F5", {5}, "cursorShort", 5, 22},
        {"item 4, damping removed, up", {{true, "press F5 x4"}, {false, ""}}, {4}, "press F4", {3}, "cursorShort", 3, 17},
        {"item 3, damping fitted", {{false, "press F5 x2"}, {true, ""}}, {3}, "press F4", {2}, "cursorFull", 2, 27},
        {"item 5, damping fitted", {{false, "press F4"}, {true, ""}}, {5}, "press F5", {0}, "cursorFull", 0, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OnParamMenu m;
        for (const Visit& v : c.visits) {
            m.configure(v.fitted);
            m.reenter();
            m.panel.run(v.keys);
        }
        EXPECT_EQ(redItems(m.menu()), c.redOnEntry);
        m.panel.run(c.then);
        EXPECT_EQ(redItems(m.menu()), c.redAfter);
        EXPECT_EQ(m.var(c.cursor), c.cursorValue);
        m.panel.run("press F6");
        EXPECT_EQ(m.panel.sys().visibleNumber(), c.opens);
    }
}

}  // namespace
}  // namespace pump
