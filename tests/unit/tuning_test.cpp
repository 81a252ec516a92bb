// The six tuning pages of the remote control: their rows and digits, the field key map on
// them, the restore with each page's own digits, and what leaving and entering a page
// does to its cursor on the valve-current pages and on the boom-linearity pages.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "core/System.h"
#include "test_support.h"

namespace pump {
namespace {

using testing::Panel;

struct PageInfo {
    int number;
    int sister;
    int rows;
    const char* designFirst;
    const char* designSecond;
    const char* restoreFirst;
    const char* restoreSecond;
    bool valveCurrents;  // reset on leaving; cursor given by whoever shows the page
};

const PageInfo kPages[] = {
    {17, 18, 8, "35000", "55000", "35000", "55000", true},
    {18, 17, 4, "35000", "55000", "35000", "55000", true},
    {19, 21, 8, "20000", "35000", "20000", "35000", true},
    {21, 19, 4, "20000", "35000", "20000", "35000", true},
    {22, 23, 8, "00000", "00000", "10000", "10000", false},
    {23, 22, 4, "00000", "00000", "10000", "10000", false},
};

void PrintTo(const PageInfo& p, std::ostream* os) { *os << "Form" << p.number; }

std::string cellId(int i) { return "Text1(" + std::to_string(i) + ")"; }

std::string field(const Screen& s, int k) {
    std::string out;
    for (int d = 0; d < 5; ++d) out += s.ctl("Text1", 5 * k + d).caption();
    return out;
}

std::vector<std::string> digits(const Screen& s, int rows) {
    std::vector<std::string> out;
    for (int k = 0; k < 2 * rows; ++k) out.push_back(field(s, k));
    return out;
}

// Every control of the screen in the cursor colours.
std::vector<std::string> highlighted(const Screen& s) {
    std::vector<std::string> out;
    for (const Control& c : s.controls())
        if (c.fore() == Highlight.fore && c.back() == Highlight.back) out.push_back(c.id());
    return out;
}

int var(const Screen& s, const char* name) { return *s.variable(name); }

void expectEditing(const Screen& s, int cell) {
    EXPECT_EQ(highlighted(s), std::vector<std::string>{cellId(cell)});
    EXPECT_EQ(var(s, "cursorCell"), cell);
    EXPECT_EQ(var(s, "digitInField"), cell % 5);
    EXPECT_EQ(var(s, "restoreFlag"), 0);
    EXPECT_FALSE(s.ctl("Image4").visible());
    EXPECT_TRUE(s.ctl("Image3").visible());
}

void expectSelected(const Screen& s) {
    EXPECT_EQ(highlighted(s), std::vector<std::string>{"Label3"});
    EXPECT_EQ(var(s, "cursorCell"), 0);
    EXPECT_EQ(var(s, "digitInField"), 0);
    EXPECT_EQ(var(s, "restoreFlag"), 1);
    EXPECT_TRUE(s.ctl("Image4").visible());
}

// A panel past the password, driven to the tuning pages as the parameter menu opens them.
struct Tuning {
    Panel panel;
    System& sys() { return panel.sys(); }
    Screen& page(int n) { return panel.screen(n); }
    void press(int key, int times = 1) {
        for (int i = 0; i < times; ++i) sys().press(key);
    }
    // The menu's F6: show the first page and, on the valve-current pages, highlight its
    // first cell.
    void fromMenu(int page1) {
        sys().goTo(page1);
        if (page1 == 17 || page1 == 19) sys().screen(page1).ctl("Text1", 0).setColours(Highlight);
    }
    // Shows page n the way the panel reaches it: page 2 through F3 of page 1.
    void open(const PageInfo& p) {
        const bool second = p.number == 18 || p.number == 21 || p.number == 23;
        fromMenu(second ? p.sister : p.number);
        if (second) press(3);
        ASSERT_EQ(sys().visibleNumber(), p.number);
    }
    // Cursor to cell i from cell 0: F6 to its field, F4 inside it.
    void cursorTo(int i) {
        press(6, i / 5);
        press(4, i % 5);
    }
};

class EveryPage : public ::testing::TestWithParam<PageInfo> {};

INSTANTIATE_TEST_SUITE_P(Pages, EveryPage, ::testing::ValuesIn(kPages),
                         [](const auto& info) { return "Form" + std::to_string(info.param.number); });

std::vector<std::string> captionsOf(int n) {
    const bool valve = n < 22;
    const std::string mid = valve ? "Min：" : "上升：";
    std::vector<std::string> slots{"左旋阀：" + mid, "右旋阀：" + mid};
    for (int k = 0; k < 3; ++k) {
        slots.push_back(" 打开： " + mid);
        slots.push_back(" 收回： " + mid);
    }
    const bool second = n == 18 || n == 21 || n == 23;
    return second ? std::vector<std::string>(slots.begin() + 4, slots.end()) : slots;
}

TEST_P(EveryPage, RowsReadAsTwoFiveDigitNumbersWithTheirTexts) {
    const PageInfo& p = GetParam();
    Tuning t;
    t.open(p);
    const Screen& s = t.page(p.number);
    const bool second = p.rows == 4;
    const int slot0 = second ? 4 : 0;
    const std::vector<std::string> captions = captionsOf(p.number);

    for (int r = 0; r < p.rows; ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        EXPECT_EQ(field(s, 2 * r), p.designFirst);
        EXPECT_EQ(field(s, 2 * r + 1), p.designSecond);
        const Control& caption = s.ctl("Label1", 3 * (slot0 + r));
        EXPECT_EQ(caption.caption(), captions[std::size_t(r)]);
        EXPECT_EQ(s.ctl("Label1", 3 * (slot0 + r) + 1).caption(), p.valveCurrents ? "Max：" : "下降：");
        const int y = caption.rect().y;
        // Caption, first field, middle label, second field, left to right on one line.
        int lastX = caption.rect().x;
        for (int c = 10 * r; c < 10 * r + 10; ++c) {
            const Rect& cell = s.ctl("Text1", c).rect();
            EXPECT_EQ(cell.y, y) << c;
            EXPECT_EQ(cell.w, 215);
            EXPECT_EQ(cell.h, 285);
            if (c % 5 != 0) {
                EXPECT_EQ(cell.x, s.ctl("Text1", c - 1).rect().x + 120) << c;
            }
            EXPECT_GT(cell.x, lastX) << c;
            lastX = cell.x;
            EXPECT_FALSE(s.ctl("Text1", c).hasBorder());
        }
        const Rect& mid = s.ctl("Label1", 3 * (slot0 + r) + 1).rect();
        EXPECT_GT(mid.x, s.ctl("Text1", 10 * r + 4).rect().x);
        EXPECT_LT(mid.x, s.ctl("Text1", 10 * r + 5).rect().x);
        if (p.valveCurrents) {
            EXPECT_EQ(s.ctl("Label1", 3 * (slot0 + r) + 2).caption(), "电流：");
            const int slot = slot0 + r;
            const Control& box = slot == 5 ? s.ctl("Text18", 0) : s.ctl("Text" + std::to_string(3 * (slot + 1)));
            EXPECT_EQ(box.caption(), "0");
            EXPECT_EQ(box.rect().y, y);
        } else {
            EXPECT_EQ(s.find("Label1", 3 * (slot0 + r) + 2), nullptr);
        }
    }
    EXPECT_EQ(s.find("Text1", 10 * p.rows), nullptr);

    const std::vector<std::string> markers =
        second ? std::vector<std::string>{"Ⅳ", "Ⅴ"} : std::vector<std::string>{"旋", "Ⅰ", "Ⅱ", "Ⅲ"};
    for (int m = 0; m < p.rows / 2; ++m) {
        const Control& marker = s.ctl("Label2", slot0 / 2 + m);
        EXPECT_EQ(marker.caption(), markers[std::size_t(m)]);
        // Between the two rows of its pair.
        EXPECT_GT(marker.rect().y + marker.rect().h, s.ctl("Text1", 20 * m).rect().y + 285);
        EXPECT_LT(marker.rect().y, s.ctl("Text1", 20 * m + 10).rect().y);
    }
    EXPECT_EQ(s.ctl("Label1", 24).caption(), second ? "接上页" : "续下页");
    EXPECT_EQ(s.ctl("Label3").caption(), "恢复默认值");
    EXPECT_TRUE(s.ctl("Label3").hasBorder());
}

TEST_P(EveryPage, F4StaysInItsFieldAndF6WalksTheFieldsToTheItem) {
    const PageInfo& p = GetParam();
    const int n = 10 * p.rows;
    Tuning t;
    t.open(p);
    const Screen& s = t.page(p.number);
    expectEditing(s, 0);

    t.press(4, 4);
    expectEditing(s, 4);
    t.press(4);
    expectEditing(s, 0);

    t.press(4, 2);
    t.press(6);  // from cell 2 to the next field's first cell
    expectEditing(s, 5);
    for (int k = 2; k < 2 * p.rows; ++k) {
        t.press(6);
        expectEditing(s, 5 * k);
    }
    t.press(6);
    expectSelected(s);
    t.press(6);
    expectEditing(s, 0);

    // From any cell of the second-last field to the last one; from any cell of the last
    // field to the item.
    for (int d = 0; d < 5; ++d) {
        SCOPED_TRACE("digit " + std::to_string(d));
        t.cursorTo(n - 10 + d);
        expectEditing(s, n - 10 + d);
        t.press(6);
        expectEditing(s, n - 5);
        t.press(4, d);
        t.press(6);
        expectSelected(s);
        t.press(6);
        expectEditing(s, 0);
    }
}

TEST_P(EveryPage, F5StepsOneCellUpWithoutCarryAndNothingWhileTheItemIsSelected) {
    const PageInfo& p = GetParam();
    Tuning t;
    t.open(p);
    const Screen& s = t.page(p.number);
    t.cursorTo(14);
    t.press(5, 9);
    EXPECT_EQ(s.ctl("Text1", 14).caption(), "9");
    t.press(5);
    EXPECT_EQ(s.ctl("Text1", 14).caption(), "0");
    EXPECT_EQ(field(s, 2), p.designFirst);  // back where it was, the cell to its left untouched
    expectEditing(s, 14);

    t.press(5, 3);
    const std::vector<std::string> before = digits(s, p.rows);
    t.press(6, 2 * p.rows - 2);
    expectSelected(s);
    t.press(5, 4);
    EXPECT_EQ(digits(s, p.rows), before);
    expectSelected(s);
    t.press(6);
    expectEditing(s, 0);
    EXPECT_EQ(digits(s, p.rows), before);
}

TEST_P(EveryPage, RestoreWritesThisPagesDefaultsAndNothingElse) {
    const PageInfo& p = GetParam();
    Tuning t;
    t.open(p);
    Screen& s = t.page(p.number);
    // Edits on this page, on its sister and on every other page, made directly.
    for (int n : {17, 18, 19, 21, 22, 23}) {
        Screen& other = t.page(n);
        other.ctl("Text1", 0).setCaption("7");
        other.ctl("Text1", 39).setCaption("4");
    }
    t.cursorTo(23);
    t.press(5);
    std::map<int, std::vector<std::string>> others;
    for (const PageInfo& o : kPages)
        if (o.number != p.number) others[o.number] = digits(t.page(o.number), o.rows);

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("restore " + std::to_string(round + 1));
        t.press(6, 2 * p.rows - 4);
        expectSelected(s);
        t.press(4);
        for (int r = 0; r < p.rows; ++r) {
            EXPECT_EQ(field(s, 2 * r), p.restoreFirst) << r;
            EXPECT_EQ(field(s, 2 * r + 1), p.restoreSecond) << r;
        }
        expectEditing(s, 0);
        EXPECT_EQ(s.ctl("Text1", 1).back(), colours::white);
        EXPECT_EQ(s.ctl("Label3").back(), colours::white);
        EXPECT_EQ(s.ctl("Label3").fore(), colours::black);
        for (const auto& [n, fields] : others) EXPECT_EQ(digits(t.page(n), int(fields.size()) / 2), fields) << n;
        t.press(6, 4);  // on to the second row's second field, for the next round's walk
    }

    // After a restore the walk goes on from cell 0: F4 to cell 1, F6 to cell 5.
    t.press(6, 2 * p.rows - 4);
    t.press(4);
    t.press(4);
    expectEditing(s, 1);
    t.press(4, 4);
    t.press(6);
    expectEditing(s, 5);
}

struct LeaveCase {
    int key;
    bool selected;  // leave with the item selected, else with the cursor on cell 37
};

const LeaveCase kLeaves[] = {{1, false}, {1, true}, {2, false}, {2, true}, {3, false}, {3, true}};

std::string describe(const LeaveCase& c) {
    return "F" + std::to_string(c.key) + (c.selected ? " with the item selected" : " from cell 37");
}

int targetOf(const PageInfo& p, int key) { return key == 1 ? 3 : key == 2 ? 15 : p.sister; }

// Back on page p after leaving it with `key`: by the menu for F1 and F2, by the sister's F3.
void comeBack(Tuning& t, const PageInfo& p, int key) {
    if (key == 3) {
        t.press(3);
    } else {
        t.open(p);
    }
    ASSERT_EQ(t.sys().visibleNumber(), p.number);
}

TEST(ValveCurrentPages, LeavingResetsTheCursorAndKeepsTheDigits) {
    for (const PageInfo& p : kPages) {
        if (!p.valveCurrents) continue;
        for (const LeaveCase& c : kLeaves) {
            SCOPED_TRACE("Form" + std::to_string(p.number) + " " + describe(c));
            Tuning t;
            t.open(p);
            Screen& s = t.page(p.number);
            t.cursorTo(37);
            t.press(5, 2);
            if (c.selected) t.press(6, 2 * p.rows - 7);
            const std::vector<std::string> edited = digits(s, p.rows);

            t.press(c.key);
            EXPECT_EQ(t.sys().visibleNumber(), targetOf(p, c.key));
            EXPECT_FALSE(s.isVisible());
            expectEditing(s, 0);
            EXPECT_EQ(s.ctl("Label3").back(), colours::white);
            EXPECT_EQ(s.ctl("Label3").fore(), colours::black);
            for (int i = 1; i < 10 * p.rows; ++i) EXPECT_EQ(s.ctl("Text1", i).back(), colours::white) << i;
            EXPECT_EQ(digits(s, p.rows), edited);

            comeBack(t, p, c.key);
            expectEditing(s, 0);
            EXPECT_EQ(digits(s, p.rows), edited);
            t.press(5);
            EXPECT_EQ(s.ctl("Text1", 0).caption(), std::string(1, char(p.designFirst[0] + 1)));
        }
    }
}

TEST(ValveCurrentPages, F3PutsTheCursorOnTheSisterPagesFirstCell) {
    for (int page1 : {17, 19}) {
        SCOPED_TRACE("Form" + std::to_string(page1));
        const int page2 = page1 == 17 ? 18 : 21;
        Tuning t;
        EXPECT_EQ(t.sys().peek(page2), nullptr);
        t.fromMenu(page1);
        t.press(3);
        ASSERT_EQ(t.sys().visibleNumber(), page2);
        expectEditing(t.page(page2), 0);  // its first showing

        t.cursorTo(12);
        t.press(3);
        ASSERT_EQ(t.sys().visibleNumber(), page1);
        expectEditing(t.page(page1), 0);
        expectEditing(t.page(page2), 0);
    }
}

TEST(BoomLinearityPages, EachPageHighlightsItsFirstCellWhenFirstShown) {
    Tuning t;
    EXPECT_EQ(t.sys().peek(22), nullptr);
    t.sys().goTo(22);  // the menu does nothing more
    expectEditing(t.page(22), 0);
    t.press(3);
    ASSERT_EQ(t.sys().visibleNumber(), 23);
    expectEditing(t.page(23), 0);
    EXPECT_EQ(digits(t.page(23), 4), std::vector<std::string>(8, "00000"));
}

TEST(BoomLinearityPages, LeavingKeepsTheCursorAndTheSelection) {
    const PageInfo* linearity[] = {&kPages[4], &kPages[5]};
    for (const PageInfo* p : linearity) {
        for (const LeaveCase& c : kLeaves) {
            SCOPED_TRACE("Form" + std::to_string(p->number) + " " + describe(c));
            Tuning t;
            t.open(*p);
            Screen& s = t.page(p->number);
            t.cursorTo(37);
            t.press(5);
            if (c.selected) t.press(6, 2 * p->rows - 7);
            const std::vector<std::string> edited = digits(s, p->rows);
            const std::vector<std::string> shown = highlighted(s);

            t.press(c.key);
            EXPECT_EQ(t.sys().visibleNumber(), targetOf(*p, c.key));
            if (c.key == 3) expectEditing(t.page(p->sister), 0);  // the sister's own cursor, untouched
            comeBack(t, *p, c.key);
            EXPECT_EQ(highlighted(s), shown);
            EXPECT_EQ(digits(s, p->rows), edited);
            if (c.selected) {
                expectSelected(s);
                t.press(5);
                expectSelected(s);
                t.press(4);
                expectEditing(s, 0);
                EXPECT_EQ(field(s, 7), "10000");
            } else {
                expectEditing(s, 37);
                t.press(4);
                expectEditing(s, 38);
            }
        }
    }
}

}  // namespace
}  // namespace pump
