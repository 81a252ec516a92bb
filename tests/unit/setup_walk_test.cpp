// The second setup page's F6 walk over its rows and the digits of rows 18 and 19, and
// where F2 leaves the page at each step of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/System.h"
#include "test_support.h"

namespace pump {
namespace {

using testing::Panel;

// A panel on the second setup page, as the start-up leaves it.
struct Page2 {
    Panel panel;
    Page2() { panel.run("wait 2s\npress F2\nexpect screen Form10"); }
    Screen& page() { return panel.screen(10); }
    int var(const char* name) { return *page().variable(name); }
    void walk(int presses) {
        for (int i = 0; i < presses; ++i) panel.sys().press(6);
    }

    // The rows shown selected: yellow value with a red name.
    std::vector<int> selectedRows() {
        std::vector<int> out;
        for (int i = 0; i < 9; ++i)
            if (page().ctl("Label1", i).back() == colours::yellow && page().ctl("Label2", i).fore() == colours::red)
                out.push_back(i);
        return out;
    }
    // The digit cells in the cursor colours, by id.
    std::vector<std::string> cursorCells() {
        std::vector<std::string> out;
        for (auto& c : page().controls())
            if (c.kind() == ControlKind::TextBox && c.fore() == SetupHighlight.fore && c.back() == SetupHighlight.back)
                out.push_back(c.id());
        return out;
    }
};

std::vector<std::string> cells(const char* id) {
    if (!*id) return {};
    return {id};
}

std::vector<int> rows(int row) {
    if (row < 0) return {};
    return {row};
}

struct WalkStep {
    int presses;
    int selected;  // row index, -1 for none
    const char* cursor;
    int navRow;
    int editRow;
};

// A full cycle from row 11 and the start of the next one: the steps restart at the first
// digit of each row when the walk comes round again.
const WalkStep kWalk[] = {
    {0, 0, "", 0, 0},
    {1, 1, "", 1, 1},
    {5, 5, "", 5, 5},
    {6, 6, "", 6, 6},
    {7, 7, "Text1(0)", 6, 7},
    {8, 7, "Text1(1)", 6, 7},
    {9, 7, "Text1(2)", 6, 7},  // past the letters B and C
    {15, 7, "Text1(8)", 6, 7},
    {16, 7, "Text1(9)", 7, 7},
    {17, 8, "Text3(0)", 7, 8},
    {18, 8, "Text3(1)", 7, 8},
    {19, 8, "Text3(2)", 8, 8},
    {20, 0, "", 0, 0},
    {27, 7, "Text1(0)", 6, 7},
    {37, 8, "Text3(0)", 7, 8},
    {40, 0, "", 0, 0},
};

TEST(SetupWalk, EachPressFromRow11) {
    for (const WalkStep& s : kWalk) {
        SCOPED_TRACE("after " + std::to_string(s.presses) + " presses");
        Page2 p;
        p.walk(s.presses);
        EXPECT_EQ(p.selectedRows(), rows(s.selected));
        EXPECT_EQ(p.cursorCells(), cells(s.cursor));
        EXPECT_EQ(p.var("setupNavRow"), s.navRow);
        EXPECT_EQ(p.var("setupEditRow"), s.editRow);
        EXPECT_EQ(p.var("setupLastRow"), s.navRow);
        // No row other than the selected one keeps a yellow value.
        for (int i = 0; i < 9; ++i) {
            if (i == s.selected) continue;
            EXPECT_NE(p.page().ctl("Label1", i).back(), colours::yellow) << i;
        }
    }
}

TEST(SetupWalk, CellsLeftBehindArePlainAndLettersNeverTouched) {
    Page2 p;
    p.walk(20);
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(p.page().ctl("Text1", k).fore(), colours::black) << k;
        EXPECT_EQ(p.page().ctl("Text1", k).back(), colours::white) << k;
    }
    for (int k = 0; k < 3; ++k) EXPECT_EQ(p.page().ctl("Text3", k).back(), colours::white) << k;
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(p.page().ctl("Text2", k).fore(), colours::windowText) << k;
        EXPECT_EQ(p.page().ctl("Text2", k).back(), colours::windowBack) << k;
    }
    EXPECT_EQ(p.page().ctl("Text2", 0).caption(), "B");
    EXPECT_EQ(p.page().ctl("Text2", 1).caption(), "C");
    // Rows 18 and 19 leave their names black, not in the window-text colour.
    EXPECT_EQ(p.page().ctl("Label2", 7).fore(), colours::black);
    EXPECT_EQ(p.page().ctl("Label2", 8).fore(), colours::black);
    EXPECT_EQ(p.page().ctl("Label2", 6).fore(), colours::windowText);
}

TEST(SetupWalk, DigitStepsOnTheCellLastReached) {
    Page2 p;
    p.walk(16);  // Text1(9), "8"
    p.panel.run("press F4\npress F4");
    EXPECT_EQ(p.page().ctl("Text1", 9).caption(), "0");
    EXPECT_EQ(p.page().ctl("Text1", 8).caption(), "1");
    EXPECT_EQ(p.page().ctl("Text1", 9).back(), colours::green);  // steps change no colour
    p.panel.run("press F5");
    EXPECT_EQ(p.page().ctl("Text1", 9).caption(), "9");

    p.walk(1);  // Text3(0), "0"
    p.panel.run("press F5");
    EXPECT_EQ(p.page().ctl("Text3", 0).caption(), "9");
    EXPECT_EQ(p.page().ctl("Text3", 1).caption(), "8");
    EXPECT_EQ(p.page().ctl("Text1", 9).caption(), "9");
    p.panel.run("press F4 x10");
    EXPECT_EQ(p.page().ctl("Text3", 0).caption(), "9");

    // Back on row 11 the keys toggle its text again; the digits stay.
    p.walk(3);
    EXPECT_EQ(p.var("setupEditRow"), 0);
    EXPECT_EQ(p.var("countryCursor"), 0);
    EXPECT_EQ(p.var("pumpNoCursor"), 9);
    p.panel.run("press F4");
    EXPECT_EQ(p.page().ctl("Label1", 0).caption(), "无");
    EXPECT_EQ(p.page().ctl("Text3", 0).caption(), "9");
}

struct LeaveCase {
    int presses;
    int stillSelected;        // row shown selected after F2, -1 for none
    const char* cursor;       // cell that keeps the cursor colours
    int unselected;           // the row F2 unselects
    const char* nextCursor;   // the cell the next F6 highlights
    int nextSelected;
};

// F2 unselects the row setupLastRow names, which during the digit walk lags behind.
const LeaveCase kLeave[] = {
    {0, -1, "", 0, "", 1},
    {3, -1, "", 3, "", 4},
    {7, 7, "Text1(0)", 6, "Text1(1)", 7},
    {12, 7, "Text1(5)", 6, "Text1(6)", 7},
    {15, 7, "Text1(8)", 6, "Text1(9)", 7},
    {16, -1, "Text1(9)", 7, "Text3(0)", 8},
    {17, 8, "Text3(0)", 7, "Text3(1)", 8},
    {18, 8, "Text3(1)", 7, "Text3(2)", 8},
    {19, -1, "Text3(2)", 8, "", 0},
    {20, -1, "", 0, "", 1},
};

TEST(SetupWalk, LeavingWithF2AndComingBack) {
    for (const LeaveCase& c : kLeave) {
        SCOPED_TRACE("F2 after " + std::to_string(c.presses) + " presses");
        Page2 p;
        p.walk(c.presses);
        const int nav = p.var("setupNavRow"), edit = p.var("setupEditRow"), pumpNo = p.var("pumpNoCursor"),
                  country = p.var("countryCursor"), pumpStep = p.var("pumpNoStep"), countryStep = p.var("countryStep");
        p.panel.run("press F2\nexpect screen Form9");
        EXPECT_EQ(p.page().ctl("Label1", c.unselected).back(), colours::white);
        EXPECT_EQ(p.page().ctl("Label2", c.unselected).fore(), colours::windowText);

        p.panel.run("press F2\nexpect screen Form10");  // nothing is repainted on the way back
        EXPECT_EQ(p.selectedRows(), rows(c.stillSelected));
        EXPECT_EQ(p.cursorCells(), cells(c.cursor));
        EXPECT_EQ(p.var("setupNavRow"), nav);
        EXPECT_EQ(p.var("setupEditRow"), edit);
        EXPECT_EQ(p.var("pumpNoCursor"), pumpNo);
        EXPECT_EQ(p.var("countryCursor"), country);
        EXPECT_EQ(p.var("pumpNoStep"), pumpStep);
        EXPECT_EQ(p.var("countryStep"), countryStep);

        p.walk(1);
        EXPECT_EQ(p.selectedRows(), rows(c.nextSelected));
        EXPECT_EQ(p.cursorCells(), cells(c.nextCursor));
    }
}

// With no row shown selected the keys still act on setupEditRow: row 14 turns yellow with
// its name still in the window-text colour; row 13 changes its caption only.
TEST(SetupWalk, KeysAfterF2ActOnTheRowLastWalkedTo) {
    Page2 p;
    p.walk(3);  // row 14
    p.panel.run("press F2\npress F2\npress F4");
    EXPECT_EQ(p.page().ctl("Label1", 3).caption(), "液位开关");
    EXPECT_EQ(p.page().ctl("Label1", 3).back(), colours::yellow);
    EXPECT_EQ(p.page().ctl("Label2", 3).fore(), colours::windowText);
    p.walk(1);
    EXPECT_EQ(p.selectedRows(), rows(4));

    Page2 q;
    q.walk(2);  // row 13
    q.panel.run("press F2\npress F2\npress F4");
    EXPECT_EQ(q.page().ctl("Label1", 2).caption(), "无");
    EXPECT_EQ(q.page().ctl("Label1", 2).back(), colours::white);
    q.panel.run("press F5");
    EXPECT_EQ(q.page().ctl("Label1", 2).caption(), "倾角传感器");
    EXPECT_EQ(q.page().ctl("Label1", 2).back(), colours::white);
}

}  // namespace
}  // namespace pump
