// The menu list and the two function menus: the walk over the enabled items, what F6
// opens, the repaints on the way back, and the password screen's way back to its origin.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/FlagLabel.h"
#include "core/System.h"
#include "shell/MenuList.h"
#include "test_support.h"

namespace pump {
namespace {

using testing::Panel;
using testing::redItems;

int cursorOf(Screen& s) { return *s.variable("menuCursor"); }

// A panel showing menu screen n in its design state.
struct MenuPanel {
    explicit MenuPanel(int n) : number(n) { panel.sys().goTo(n); }
    Screen& menu() { return panel.screen(number); }
    void press(const std::string& keys) { panel.run(keys); }
    Panel panel;
    int number;
};

class BothMenus : public ::testing::TestWithParam<int> {};

TEST_P(BothMenus, WalkVisitsTheEnabledItemsAndWraps) {
    struct Step {
        const char* key;
        int item;    // the one red item after the key
        int cursor;  // its place among items 0, 1, 4, 5
    };
    const Step walk[] = {
        {"F5", 1, 1}, {"F5", 4, 2}, {"F5", 5, 3}, {"F5", 0, 0},  // down, wrapping to the top
        {"F4", 5, 3}, {"F4", 4, 2}, {"F4", 1, 1}, {"F4", 0, 0},  // up from the top wraps to the bottom
        {"F5", 1, 1}, {"F4", 0, 0},
    };
    MenuPanel m(GetParam());
    for (const Step& s : walk) {
        m.press(std::string("press ") + s.key);
        SCOPED_TRACE(std::string(s.key) + " to item " + std::to_string(s.item));
        EXPECT_EQ(redItems(m.menu()), std::vector<int>{s.item});
        EXPECT_EQ(cursorOf(m.menu()), s.cursor);
        for (int i : {2, 3}) EXPECT_EQ(m.menu().ctl("Label1", i).back(), colours::grey);
        for (int i : {0, 1, 4, 5}) {
            if (i != s.item) {
                EXPECT_EQ(m.menu().ctl("Label1", i).back(), colours::lightGreen) << i;
            }
        }
    }
}

TEST_P(BothMenus, F2AndF3ChangeNothing) {
    MenuPanel m(GetParam());
    m.press("press F5\npress F5");
    const std::string before = ScenarioRunner::dump(m.menu());
    m.press("press F2\npress F3\npress F2 x3");
    EXPECT_EQ(m.panel.sys().visibleNumber(), GetParam());
    EXPECT_EQ(ScenarioRunner::dump(m.menu()), before);
}

INSTANTIATE_TEST_SUITE_P(Menus, BothMenus, ::testing::Values(4, 25),
                         [](const auto& info) { return "Form" + std::to_string(info.param); });

// A menu whose cursor holds item numbers and whose walk follows the configuration, as the
// parameter menu's does: the same list, stepped along whichever walk is current.
TEST(MenuListItemCursor, StepsAlongTheWalkOfTheMoment) {
    Panel panel;
    Screen s(panel.sys(), 15,
             MenuList::items(3360, 2760, fonts::song14, {"a", "b", "c", "d", "e", "f"}, {}));
    MenuList menu(s, MenuList::Cursor::Item);
    const std::array<int, 5> skipping{0, 1, 3, 4, 5};
    const std::array<int, 6> full{0, 1, 2, 3, 4, 5};

    int cursor = 0;
    menu.moveUp(cursor, skipping);
    EXPECT_EQ(cursor, 5);
    EXPECT_EQ(redItems(s), std::vector<int>{5});
    menu.moveDown(cursor, skipping);
    menu.moveDown(cursor, skipping);
    EXPECT_EQ(cursor, 1);
    menu.moveDown(cursor, skipping);
    EXPECT_EQ(cursor, 3);  // item 2 skipped
    EXPECT_EQ(redItems(s), std::vector<int>{3});
    menu.moveUp(cursor, skipping);
    EXPECT_EQ(cursor, 1);
    menu.moveDown(cursor, full);
    EXPECT_EQ(cursor, 2);  // offered again
    EXPECT_EQ(redItems(s), std::vector<int>{2});
}

// F6 on each enabled item of the function menu: the one screen it opens.
TEST(FunctionMenuOpen, EachEnabledItemOpensExactlyOneScreen) {
    struct Case {
        int downs;
        int item;
        int opens;
    };
    for (const Case c : {Case{0, 0, 5}, Case{1, 1, 8}, Case{2, 4, 6}, Case{3, 5, 25}}) {
        SCOPED_TRACE("item " + std::to_string(c.item));
        MenuPanel m(4);
        if (c.downs) m.press("press F5 x" + std::to_string(c.downs));
        const std::vector<int> openedBefore = [&] {
            std::vector<int> created;
            for (int n = 1; n <= kScreenCount; ++n)
                if (m.panel.sys().peek(n)) created.push_back(n);
            return created;
        }();
        m.press("press F6");
        EXPECT_EQ(m.panel.sys().visibleNumber(), c.opens);
        EXPECT_EQ(cursorOf(m.menu()), 0);
        // The way back repaints the menu only where the opened screen does not.
        const std::vector<int> stillRed = c.item == 1 ? std::vector<int>{0} : std::vector<int>{c.item};
        EXPECT_EQ(redItems(m.menu()), stillRed);
        // Only the opened screen was created on the way.
        for (int n = 1; n <= kScreenCount; ++n) {
            bool wasCreated = std::find(openedBefore.begin(), openedBefore.end(), n) != openedBefore.end();
            if (!wasCreated && n != c.opens) {
                EXPECT_EQ(m.panel.sys().peek(n), nullptr) << "Form" << n;
            }
        }
    }
}

TEST(FunctionMenuOpen, PasswordItemArmsTheScreenForTheMenuOrigin) {
    MenuPanel m(4);
    m.press("press F5\npress F6");
    Screen& pw = m.panel.screen(8);
    EXPECT_EQ(pw.ctl("Label3").back(), colours::green);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(pw.ctl("Text1", i).caption(), "*") << i;
    // First entry: cell 0 keeps Plain, the others their window colours.
    EXPECT_EQ(pw.ctl("Text1", 0).back(), colours::white);
    EXPECT_EQ(pw.ctl("Text1", 1).back(), colours::windowBack);
    EXPECT_EQ(pw.ctl("Label2").caption(), "请按【确定】键开始输入密码");
    EXPECT_EQ(m.menu().ctl("Label1", 1).back(), colours::lightGreen);
}

TEST(FunctionMenuOpen, EnglishItemShowsTheEnglishMenuReset) {
    MenuPanel m(4);
    // Leave the English menu with its last item selected, as its own F6 does.
    m.panel.sys().goTo(25);
    m.press("press F4\npress F6");
    ASSERT_EQ(m.panel.sys().visibleNumber(), 4);
    ASSERT_EQ(cursorOf(m.panel.screen(25)), 3);

    m.press("press F5 x3\npress F6");
    EXPECT_EQ(m.panel.sys().visibleNumber(), 25);
    EXPECT_EQ(redItems(m.panel.screen(25)), std::vector<int>{0});
    EXPECT_EQ(cursorOf(m.panel.screen(25)), 0);
}

TEST(FunctionMenuReturn, ItemZeroSelectedAgainByEveryRouteHere) {
    struct Route {
        const char* name;
        const char* there;  // from the design menu to a screen that returns to it
        const char* back;
    };
    const Route routes[] = {
        {"password screen's F1", "press F5\npress F6", "press F1"},
        {"English menu's last item", "press F5 x3\npress F6", "press F5 x3\npress F6"},
        {"English menu after its picture", "press F5 x3\npress F6\npress F1\npress F6", "press F4\npress F6"},
    };
    for (const Route& r : routes) {
        SCOPED_TRACE(r.name);
        MenuPanel m(4);
        m.press(r.there);
        m.press(r.back);
        ASSERT_EQ(m.panel.sys().visibleNumber(), 4);
        EXPECT_EQ(redItems(m.menu()), std::vector<int>{0});
        EXPECT_EQ(cursorOf(m.menu()), 0);
        m.press("press F5");
        EXPECT_EQ(redItems(m.menu()), std::vector<int>{1});
    }
}

// Home re-applies the run screen's flag to its blink, whatever the timer did meanwhile.
TEST(FunctionMenuHome, ReappliesTheForcedPumpingFlagAndResetsTheMenu) {
    struct Case {
        const char* flag;
        Colour fore;
        bool blinkBefore;
        bool blinkAfter;
    };
    for (const Case c : {Case{"red", colours::red, false, true}, Case{"green", colours::green, true, false},
                         Case{"unwritten", colours::windowText, true, true}}) {
        SCOPED_TRACE(c.flag);
        MenuPanel m(4);
        Screen& run = m.panel.screen(3);
        if (c.fore != colours::windowText) run.ctl("Label20").setFore(c.fore);
        run.ctl("Timer2").setEnabled(c.blinkBefore);
        m.press("press F5 x2\npress F1");
        EXPECT_EQ(m.panel.sys().visibleNumber(), 3);
        EXPECT_EQ(run.ctl("Timer2").enabled(), c.blinkAfter);
        EXPECT_EQ(redItems(m.menu()), std::vector<int>{0});
        EXPECT_EQ(cursorOf(m.menu()), 0);
    }
}

TEST(EnglishMenu, OnlyItsLastItemOpensAnything) {
    MenuPanel m(25);
    for (int downs : {0, 1, 1}) {  // items 0, 1, 4
        if (downs) m.press("press F5");
        const std::string before = ScenarioRunner::dump(m.menu());
        m.press("press F6");
        EXPECT_EQ(m.panel.sys().visibleNumber(), 25);
        EXPECT_EQ(ScenarioRunner::dump(m.menu()), before);
    }
    EXPECT_EQ(m.panel.sys().peek(4), nullptr);
}

TEST(EnglishMenu, HomePageLoopsThroughThePicture) {
    MenuPanel m(25);
    m.press("press F5 x2");
    m.press("press F1");
    EXPECT_EQ(m.panel.sys().visibleNumber(), 26);
    EXPECT_EQ(m.panel.sys().peek(3), nullptr);  // never the run screen
    EXPECT_EQ(redItems(m.menu()), std::vector<int>{0});
    EXPECT_EQ(cursorOf(m.menu()), 0);
    for (int k = 1; k <= 5; ++k) {
        m.press("press F" + std::to_string(k));
        EXPECT_EQ(m.panel.sys().visibleNumber(), 26) << "F" << k;
    }
    m.press("press F6");
    EXPECT_EQ(m.panel.sys().visibleNumber(), 25);
    EXPECT_EQ(redItems(m.menu()), std::vector<int>{0});
    m.press("press F4");
    EXPECT_EQ(redItems(m.menu()), std::vector<int>{5});
}

TEST(PasswordScreenBack, F1GoesBackByTheOriginFlag) {
    struct Case {
        const char* origin;
        Colour flag;
        int back;
    };
    for (const Case c : {Case{"information page", colours::red, 7}, Case{"function menu", colours::green, 4},
                         Case{"nowhere", colours::windowBack, 8}}) {
        SCOPED_TRACE(c.origin);
        Panel panel;
        Screen& menu = panel.sys().screen(4);
        menu.ctl("Label1", 0).setBack(colours::lightGreen);  // item 1 left selected: only F1 repaints it
        menu.ctl("Label1", 1).setBack(colours::red);
        panel.sys().goTo(8);
        panel.screen(8).ctl("Label3").setBack(c.flag);
        panel.run("press F1");
        EXPECT_EQ(panel.sys().visibleNumber(), c.back);
        EXPECT_EQ(redItems(menu), std::vector<int>{c.back == 4 ? 0 : 1});
    }
}

}  // namespace
}  // namespace pump
