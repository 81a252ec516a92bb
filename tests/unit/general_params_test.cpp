// The general-parameters page: its fourteen-row walk with the one mark and the one strip
// of the selected row, F4 and F5 on each kind of row, the choices that hide their digit
// groups, the restore, and F3's repaint of page 2.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/System.h"
#include "shell/OptionRow.h"
#include "test_support.h"

namespace pump {
namespace {

using testing::Panel;

bool highlighted(const Control& c) { return c.fore() == Highlight.fore && c.back() == Highlight.back; }

// After the save (which sets the reversing-type flag), on the general-parameters page.
struct GeneralPage {
    Panel panel;
    explicit GeneralPage(const std::string& beforeSave = "") {
        panel.run("wait 2s\n" + beforeSave + "\npress F2\npress F1\nexpect screen Form3");
        panel.sys().goTo(16);
    }
    Screen& page() { return panel.screen(16); }
    Screen& page2() { return panel.screen(24); }
    int var(const char* name) { return *page().variable(name); }
    void press(int key, int times = 1) {
        for (int i = 0; i < times; ++i) panel.sys().press(key);
    }
    std::string caption(const char* id, int index = -1) { return page().ctl(id, index).caption(); }
    std::string digits(int first, int count) {
        std::string out;
        for (int i = first; i < first + count; ++i) out += caption("Text1", i);
        return out;
    }

    // Every control carrying a mark: highlighted cells and items, choices in red text.
    std::vector<std::string> marks() {
        std::vector<std::string> out;
        for (const Control& c : page().controls()) {
            const bool choice = c.id() == "Label2" || c.id() == "Label4" || c.id() == "Label7";
            if (choice ? c.fore() == colours::red : highlighted(c)) out.push_back(c.id());
        }
        return out;
    }
    std::vector<std::string> strips() {
        std::vector<std::string> out;
        for (const char* s : {"Image3", "Image4", "Image5"})
            if (page().ctl(s).visible()) out.push_back(s);
        return out;
    }
    // Captions, colours and visibility of every control, to show a key changed nothing.
    std::map<std::string, std::string> snapshot() {
        std::map<std::string, std::string> out;
        for (const Control& c : page().controls())
            out[c.id()] = c.caption() + "|" + c.fore().str() + "|" + c.back().str() + "|" + (c.visible() ? "v" : "h");
        return out;
    }
    // Walks on to row `row` with F6.
    void walkTo(int row) {
        for (int i = 0; i < kRows && var("navRow") != row; ++i) press(6);
        ASSERT_EQ(var("navRow"), row);
    }
    static constexpr int kRows = 14;
};

using Marks = std::vector<std::string>;

struct WalkStep {
    int navRow;
    const char* mark;
    const char* strip;
};

TEST(GeneralParams, FirstShowingMarksTheFirstCellWithTheStartValues) {
    GeneralPage g;
    EXPECT_EQ(g.marks(), Marks{"Text1(0)"});
    EXPECT_EQ(g.strips(), Marks{"Image3"});
    EXPECT_EQ(g.digits(0, 34), "10000" "55000" "600" "1200" "12" "13" "16" "1" "45000" "25000");
    EXPECT_EQ(g.caption("Label2"), "是");
    EXPECT_EQ(g.caption("Label4"), "模式1");
    EXPECT_EQ(g.caption("Label7"), "分动箱速度");
    EXPECT_TRUE(g.page().ctl("Text1", 11).visible());
    EXPECT_TRUE(g.page().ctl("Label5").visible());
    // The items start in the window colours, untouched cells too.
    EXPECT_EQ(g.page().ctl("Label8").back(), colours::windowBack);
    EXPECT_EQ(g.page().ctl("Text1", 1).fore(), colours::windowText);
}

// Each F6 leaves exactly one mark, on the row reached, and that row's strip alone.
TEST(GeneralParams, WalkVisitsFourteenRowsEachWithItsMarkAndStrip) {
    const WalkStep kWalk[] = {
        {1, "Text1(5)", "Image3"},  {2, "Label2", "Image4"},    {3, "Text1(10)", "Image3"},
        {4, "Label4", "Image4"},    {5, "Text1(13)", "Image3"}, {6, "Label6", "Image5"},
        {7, "Text1(17)", "Image3"}, {8, "Text1(19)", "Image3"}, {9, "Text1(21)", "Image3"},
        {10, "Label7", "Image4"},   {11, "Text1(24)", "Image3"}, {12, "Text1(29)", "Image3"},
        {13, "Label8", "Image5"},   {0, "Text1(0)", "Image3"},  {1, "Text1(5)", "Image3"},
    };
    GeneralPage g;
    for (const WalkStep& step : kWalk) {
        g.press(6);
        SCOPED_TRACE(step.mark);
        EXPECT_EQ(g.var("navRow"), step.navRow);
        EXPECT_EQ(g.marks(), Marks{step.mark});
        EXPECT_EQ(g.strips(), Marks{step.strip});
    }
}

// A hidden group's row is passed over: a cycle is one press shorter per hidden group.
TEST(GeneralParams, HiddenGroupsShortenTheCycle) {
    struct Case {
        const char* name;
        int idlePresses;    // F5 on row 2
        int energyPresses;  // F5 on row 4
        int cycle;
    };
    const Case kCases[] = {{"both shown", 0, 0, 14}, {"idle hidden", 1, 0, 13}, {"both hidden", 1, 1, 12},
                           {"energy on 否", 0, 3, 13}, {"both back", 2, 4, 14}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        GeneralPage g;
        g.walkTo(2);
        g.press(5, c.idlePresses);
        g.walkTo(4);
        g.press(5, c.energyPresses);
        g.walkTo(0);
        int presses = 0;
        do {
            g.press(6);
            ++presses;
            ASSERT_EQ(g.marks().size(), 1u);
            ASSERT_EQ(g.strips().size(), 1u);
        } while (g.var("navRow") != 0 && presses < 20);
        EXPECT_EQ(presses, c.cycle);
        EXPECT_EQ(g.marks(), Marks{"Text1(0)"});
    }
}

// F4 per row: the mark it moves to, press after press.
TEST(GeneralParams, F4MovesTheMarkWithinTheRowsGroup) {
    struct Case {
        int row;
        std::vector<const char*> marks;
    };
    const Case kCases[] = {
        {0, {"Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)", "Text1(0)", "Text1(1)"}},
        {1, {"Text1(6)", "Text1(7)", "Text1(8)", "Text1(9)", "Text1(5)"}},
        {3, {"Text1(11)", "Text1(12)", "Text1(10)"}},
        {5, {"Text1(14)", "Text1(15)", "Text1(16)", "Text1(13)"}},
        {7, {"Text1(18)", "Text1(17)", "Text1(18)"}},
        {8, {"Text1(20)", "Text1(19)"}},
        {9, {"Text1(22)", "Text1(23)", "Text1(21)"}},
        {11, {"Text1(25)", "Text1(26)", "Text1(27)", "Text1(28)", "Text1(24)"}},
        {12, {"Text1(30)", "Text1(31)", "Text1(32)", "Text1(33)", "Text1(29)"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.row);
        GeneralPage g;
        g.walkTo(c.row);
        for (const char* mark : c.marks) {
            g.press(4);
            EXPECT_EQ(g.marks(), Marks{mark});
            EXPECT_EQ(g.var("navRow"), c.row);
        }
    }
}

TEST(GeneralParams, F4OnChoicesAndZeroPointChangesNothing) {
    for (int row : {2, 4, 6, 10}) {
        SCOPED_TRACE(row);
        GeneralPage g;
        g.walkTo(row);
        const auto before = g.snapshot();
        const int cell = g.var("cursorCell");
        g.press(4, 3);
        EXPECT_EQ(g.snapshot(), before);
        EXPECT_EQ(g.var("cursorCell"), cell);
        if (row == 6) {
            g.press(5, 3);
            EXPECT_EQ(g.snapshot(), before);
        }
    }
}

// F5 steps the marked cell only: 9 shows 0 and nothing carries into the cell to its left.
TEST(GeneralParams, F5StepsOnlyTheMarkedDigit) {
    struct Case {
        int row;
        int f4;  // presses to place the mark first
        int first, count;
        int presses;
        const char* digits;
    };
    const Case kCases[] = {
        {0, 4, 0, 5, 1, "10001"},  {1, 1, 5, 5, 6, "51000"},  {3, 2, 10, 3, 10, "600"},
        {5, 0, 13, 4, 9, "0200"},  {7, 1, 17, 2, 8, "10"},    {8, 0, 19, 2, 1, "23"},
        {9, 2, 21, 3, 9, "160"},   {11, 3, 24, 5, 3, "45030"}, {12, 0, 29, 5, 8, "05000"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.row);
        GeneralPage g;
        g.walkTo(c.row);
        g.press(4, c.f4);
        const std::string otherBefore = g.digits(0, 34).replace(std::size_t(c.first), std::size_t(c.count), "");
        g.press(5, c.presses);
        EXPECT_EQ(g.digits(c.first, c.count), c.digits);
        EXPECT_EQ(g.digits(0, 34).replace(std::size_t(c.first), std::size_t(c.count), ""), otherBefore);
        EXPECT_EQ(g.var("navRow"), c.row);
    }
}

TEST(GeneralParams, F6FromAnyCellOfTheMinFieldGoesToTheMaxField) {
    for (int f4 = 0; f4 < 5; ++f4) {
        GeneralPage g;
        g.press(4, f4);
        g.press(6);
        EXPECT_EQ(g.marks(), Marks{"Text1(5)"});
        EXPECT_EQ(g.var("cursorCell"), 5);
        EXPECT_EQ(g.var("digitInField"), 0);
    }
}

TEST(GeneralParams, IdleChoiceHidesAndShowsItsGroup) {
    GeneralPage g;
    g.walkTo(2);
    g.press(5);
    EXPECT_EQ(g.caption("Label2"), "否");
    EXPECT_EQ(g.page().ctl("Label2").fore(), colours::red);
    EXPECT_EQ(g.page().ctl("Label2").back(), colours::white);
    EXPECT_FALSE(g.page().ctl("Label3").visible());
    for (int i = 10; i <= 12; ++i) EXPECT_FALSE(g.page().ctl("Text1", i).visible());
    // No cell takes a mark from F4 while the choice is selected.
    g.press(4);
    EXPECT_EQ(g.marks(), Marks{"Label2"});
    g.press(6);
    EXPECT_EQ(g.var("navRow"), 4);

}

// Back to "是": the group shows again with its digits as they were.
TEST(GeneralParams, IdleChoiceShowsItsGroupAgainWithItsDigits) {
    GeneralPage g;
    g.walkTo(3);
    g.press(5, 2);
    g.walkTo(2);
    g.press(5, 2);
    EXPECT_EQ(g.caption("Label2"), "是");
    EXPECT_TRUE(g.page().ctl("Text1", 10).visible());
    EXPECT_TRUE(g.page().ctl("Label3").visible());
    EXPECT_EQ(g.digits(10, 3), "800");
    g.press(6);
    EXPECT_EQ(g.marks(), Marks{"Text1(10)"});
}

TEST(GeneralParams, EnergyChoiceStepsThroughItsModes) {
    struct Step {
        const char* text;
        int state;
        bool groupShown;
    };
    const Step kSteps[] = {{"模式2", 3, false}, {"模式3", 2, false}, {"否", 1, false}, {"模式1", 0, true}, {"模式2", 3, false}};
    GeneralPage g;
    g.walkTo(4);
    for (const Step& s : kSteps) {
        g.press(5);
        EXPECT_EQ(g.caption("Label4"), s.text);
        EXPECT_EQ(g.var("energySaveState"), s.state);
        EXPECT_EQ(g.page().ctl("Label5").visible(), s.groupShown);
        EXPECT_EQ(g.page().ctl("Text1", 16).visible(), s.groupShown);
        EXPECT_EQ(g.marks(), Marks{"Label4"});
    }
}

TEST(GeneralParams, SpeedChoiceFlipsAndStaysSelected) {
    GeneralPage g;
    g.walkTo(10);
    g.press(5);
    EXPECT_EQ(g.caption("Label7"), "发动机速度");
    EXPECT_EQ(g.marks(), Marks{"Label7"});
    g.press(5);
    EXPECT_EQ(g.caption("Label7"), "分动箱速度");
    g.press(6);
    EXPECT_EQ(g.page().ctl("Label7").fore(), colours::black);
}

// On row 9 the mark returns to the ratio's first cell on each entry.
TEST(GeneralParams, RatioMarkRestartsOnEntry) {
    GeneralPage g;
    g.walkTo(9);
    g.press(4, 2);
    EXPECT_EQ(g.marks(), Marks{"Text1(23)"});
    g.press(6, 14);
    EXPECT_EQ(g.var("navRow"), 9);
    EXPECT_EQ(g.marks(), Marks{"Text1(21)"});
    EXPECT_EQ(g.var("ratioDigit"), 0);
    g.press(4);
    EXPECT_EQ(g.marks(), Marks{"Text1(22)"});
}

TEST(GeneralParams, RestoreResetsDigitsChoicesAndWalk) {
    GeneralPage g;
    // Change a digit in every group, hidden groups included, and each choice.
    for (int row : {0, 1, 3, 5, 7, 8, 9, 11, 12}) {
        g.walkTo(row);
        g.press(5);
    }
    g.walkTo(4);
    g.press(5);  // 模式2: its group hidden with its changed digit
    g.walkTo(10);
    g.press(5);
    g.walkTo(13);
    EXPECT_EQ(g.page().ctl("Label8").back(), Highlight.back);
    g.press(5);
    EXPECT_EQ(g.digits(13, 4), "2200");
    g.press(4);

    EXPECT_EQ(g.digits(0, 34), "10000" "55000" "600" "1200" "12" "13" "16" "1" "45000" "25000");
    EXPECT_EQ(g.var("navRow"), 0);
    EXPECT_EQ(g.var("cursorCell"), 0);
    EXPECT_EQ(g.var("energySaveState"), 0);
    EXPECT_EQ(g.marks(), Marks{"Text1(0)"});
    EXPECT_EQ(g.strips(), Marks{"Image3"});
    EXPECT_EQ(g.caption("Label2"), "否");
    EXPECT_FALSE(g.page().ctl("Text1", 10).visible());
    EXPECT_FALSE(g.page().ctl("Label3").visible());
    EXPECT_EQ(g.caption("Label4"), "模式1");
    EXPECT_TRUE(g.page().ctl("Text1", 13).visible());
    EXPECT_TRUE(g.page().ctl("Label5").visible());
    EXPECT_EQ(g.caption("Label7"), "分动箱速度");

    // The walk passes over the idle digits now; the energy choice steps on from 模式1.
    g.press(6, 3);
    EXPECT_EQ(g.var("navRow"), 4);
    g.press(5);
    EXPECT_EQ(g.caption("Label4"), "模式2");
}

TEST(GeneralParams, LeavingAndComingBackKeepsThePage) {
    for (int key : {1, 2, 3}) {
        SCOPED_TRACE(key);
        GeneralPage g;
        g.walkTo(9);
        g.press(4);
        g.press(5);
        const auto before = g.snapshot();
        g.press(key);
        EXPECT_NE(g.panel.sys().visibleNumber(), 16);
        if (key == 3) {
            g.press(3);  // page 2's way back
        } else {
            g.panel.sys().goTo(16);
        }
        EXPECT_EQ(g.snapshot(), before);
        EXPECT_EQ(g.var("navRow"), 9);
        EXPECT_EQ(g.var("ratioDigit"), 1);
    }
}

// F3 leaves page 2 with the first cell of its live table alone marked, whatever page 2
// showed when it was left.
TEST(GeneralParams, F3RepaintsPageTwoFromItsReversingFlag) {
    struct Case {
        const char* name;
        const char* beforeSave;
        int fields;  // of the live table: F6 that many times selects its restore item
        const char* live;
    };
    // Form9 row 6 on its toggle-0 text makes the save choose hydraulic reversing.
    const Case kCases[] = {{"electric", "", 6, "Text1(0)"}, {"hydraulic", "press F6 x5\npress F5", 14, "Text2(0)"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        GeneralPage g(c.beforeSave);
        g.press(3);
        ASSERT_EQ(g.panel.sys().visibleNumber(), 24);
        // Leave page 2 with its restore item selected, then with a cell of each table marked.
        g.press(6, c.fields);
        ASSERT_TRUE(highlighted(g.page2().ctl("Label3")));
        g.page2().ctl("Text1", 7).setColours(Highlight);
        g.page2().ctl("Text2", 40).setColours(Highlight);
        g.press(3);
        ASSERT_EQ(g.panel.sys().visibleNumber(), 16);
        g.press(3);

        std::vector<std::string> marked;
        for (const Control& ctl : g.page2().controls()) {
            if (ctl.name() != "Text1" && ctl.name() != "Text2") continue;
            if (highlighted(ctl))
                marked.push_back(ctl.id());
            else
                EXPECT_EQ(ctl.back(), Plain.back) << ctl.id();
        }
        EXPECT_EQ(marked, Marks{c.live});
        EXPECT_EQ(g.page2().ctl("Label3").back(), Plain.back);
        EXPECT_EQ(g.page2().ctl("Label3").fore(), Plain.fore);
        EXPECT_TRUE(g.page2().ctl("Image3").visible());
        EXPECT_FALSE(g.page2().ctl("Image4").visible());
    }
}

TEST(GeneralParams, F3WithNeitherFlagColourOnlyChangesPages) {
    Panel panel;
    panel.run("wait 2s");
    panel.sys().goTo(16);
    Screen& page2 = panel.screen(24);
    page2.ctl("Text2", 3).setColours(Highlight);
    panel.sys().press(3);
    EXPECT_EQ(panel.sys().visibleNumber(), 24);
    EXPECT_TRUE(highlighted(page2.ctl("Text2", 3)));
    EXPECT_NE(page2.ctl("Text1", 0).back(), Highlight.back);
}

// The pair choice of the shared row design flips by what it shows; a value showing
// neither text comes back to the first.
TEST(ChoiceFieldPair, FlipsByTheShownText) {
    Control value = label("Label9", {0, 0, 100, 100}, "否");
    const ChoiceField f = ChoiceField::pair("否", "是");
    f.flip(value);
    EXPECT_EQ(value.caption(), "是");
    EXPECT_EQ(value.back(), colours::yellow);
    f.flip(value);
    EXPECT_EQ(value.caption(), "否");
    value.setCaption("x");
    ChoiceField::pair("否", "是").captionOnly().flip(value);
    EXPECT_EQ(value.caption(), "否");
}

}  // namespace
}  // namespace pump
