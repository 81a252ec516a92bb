// The field key map on the pages that use it with one table: the anti-tipping page (two
// fields) and the electric table of the pumping page (six fields). After every key the
// three signs of the restore item's selection must agree and exactly the cursor cell,
// or no cell while the item is selected, may be highlighted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/System.h"
#include "parameters/FieldKeyMap.h"
#include "test_support.h"

namespace pump {
namespace {

using testing::Panel;

struct Page {
    int number;
    const char* cells;
    int count;
};

constexpr Page kAntiTip{27, "Text1", 10};
constexpr Page kElectric{24, "Text1", 30};

bool isHighlight(const Control& c) { return c.fore() == Highlight.fore && c.back() == Highlight.back; }

bool looksPlain(const Control& c) {
    return (c.fore() == Plain.fore && c.back() == Plain.back) ||
           (c.fore() == colours::windowText && c.back() == colours::windowBack);
}

std::string digits(const Screen& s, const Page& p) {
    std::string out;
    for (int i = 0; i < p.count; ++i) out += s.ctl(p.cells, i).caption();
    return out;
}

std::vector<int> highlightedCells(const Screen& s, const Page& p) {
    std::vector<int> out;
    for (int i = 0; i < p.count; ++i)
        if (isHighlight(s.ctl(p.cells, i))) out.push_back(i);
    return out;
}

int var(const Screen& s, const char* name) { return *s.variable(name); }

// Cursor cell, or -1 while the restore item is selected.
int expectConsistent(const Screen& s, const Page& p) {
    const bool item = isHighlight(s.ctl("Label3"));
    const bool legend = s.ctl("Image4").visible();
    const bool flag = var(s, "restoreFlag") == 1;
    EXPECT_EQ(item, legend) << "item colours and action legend disagree";
    EXPECT_EQ(item, flag) << "item colours and restoreFlag disagree";
    EXPECT_TRUE(item || looksPlain(s.ctl("Label3")));
    for (int i = 0; i < p.count; ++i) {
        const Control& c = s.ctl(p.cells, i);
        EXPECT_TRUE(isHighlight(c) || looksPlain(c)) << c.id();
    }
    const int cursor = var(s, "cursorCell");
    EXPECT_EQ(var(s, "digitInField"), cursor % 5);
    if (item) {
        EXPECT_EQ(cursor, 0);
        EXPECT_TRUE(highlightedCells(s, p).empty());
        return -1;
    }
    EXPECT_EQ(highlightedCells(s, p), std::vector<int>{cursor});
    return cursor;
}

// A page shown the way the panel shows it, with its cursor on cell 0.
struct Shown {
    Panel panel;
    const Page& page;
    explicit Shown(const Page& p) : page(p) {
        if (p.number == 24) {
            panel.run("wait 2s\npress F2\npress F1\nexpect Form24.Label4.back = #FF0000");
            panel.sys().goTo(16);
            panel.run("press F3\nexpect screen Form24");
        } else {
            panel.sys().goTo(p.number);
        }
    }
    Screen& s() { return panel.screen(page.number); }
    // Presses the keys named by the digits of `keys`, checking the display after each.
    void press(std::string_view keys) {
        for (char k : keys) {
            if (k == ' ') continue;
            panel.sys().press(k - '0');
            SCOPED_TRACE(std::string("after F") + k);
            expectConsistent(s(), page);
        }
    }
};

struct KeyCase {
    const char* what;
    const char* keys;
    int cursor;  // -1: the restore item selected
    const char* digits;
};

constexpr const char* kZeros = "0000000000";
constexpr const char* kAntiTipDefaults = "0150000120";

const KeyCase kAntiTipCases[] = {
    {"first showing", "", 0, kZeros},
    {"five F4 come back to the start cell", "44444", 0, kZeros},
    {"F4 wraps from the fifth cell to the first", "444444", 1, kZeros},
    {"F4 never leaves the second field", "6 4444444", 7, kZeros},
    {"F6 from cell 2 goes to cell 5", "44 6", 5, kZeros},
    {"F6 from the fifth cell of a field goes to the next field", "4444 6", 5, kZeros},
    {"F6 from cell 5 selects the item", "66", -1, kZeros},
    {"F6 from cell 6 selects the item", "6 4 6", -1, kZeros},
    {"F6 from cell 9 selects the item", "6 4444 6", -1, kZeros},
    {"F5 steps the cursor digit", "4 555", 1, "0300000000"},
    {"F5 on 9 shows 0 and leaves the left cell alone", "444 5 4 5555555555", 4, "0001000000"},
    {"F5 reaches 9 digit by digit", "444 5 4 555555555", 4, "0001900000"},
    {"F5 does nothing on the selected item", "5 66 5", -1, "1000000000"},
    {"F6 on the selected item returns to cell 0 with the digits kept", "5 66 6", 0, "1000000000"},
    {"F6 after unselecting goes to cell 5 again", "66 6 6", 5, kZeros},
    {"F4 on the selected item restores the defaults", "5 6 5 6 4", 0, kAntiTipDefaults},
    {"after a restore F6 goes to cell 5", "66 4 6", 5, kAntiTipDefaults},
    {"after a restore F4 goes to cell 1", "66 4 4", 1, kAntiTipDefaults},
    {"a second restore gives the same digits", "66 4 5 4 5 6 5 6 4", 0, kAntiTipDefaults},
    {"F3 does nothing while the item is selected", "66 3", -1, kZeros},
};

TEST(FieldKeyMap, AntiTipPageKeys) {
    for (const KeyCase& c : kAntiTipCases) {
        SCOPED_TRACE(c.what);
        Shown page(kAntiTip);
        page.press(c.keys);
        EXPECT_EQ(expectConsistent(page.s(), kAntiTip), c.cursor);
        EXPECT_EQ(digits(page.s(), kAntiTip), c.digits);
    }
}

constexpr const char* kElectricStart = "250001000000080000500020000200";
constexpr const char* kElectricDefaults = "200003500020000350002000035000";

const KeyCase kElectricCases[] = {
    {"F6 from cell 7 goes to cell 10", "6 44 6", 10, kElectricStart},
    {"F6 from the middle of the last field selects the item", "66666 44 6", -1, kElectricStart},
    {"F4 on the selected item writes the alternating defaults", "5 6 5 6666 5 6 4", 0, kElectricDefaults},
    {"a second restore gives the same digits", "666666 4 5 6 5 66666 4", 0, kElectricDefaults},
};

TEST(FieldKeyMap, ElectricTableKeys) {
    for (const KeyCase& c : kElectricCases) {
        SCOPED_TRACE(c.what);
        Shown page(kElectric);
        page.press(c.keys);
        EXPECT_EQ(expectConsistent(page.s(), kElectric), c.cursor);
        EXPECT_EQ(digits(page.s(), kElectric), c.digits);
    }
}

// F6 over and over visits the first cell of every field, then the item, then cell 0.
TEST(FieldKeyMap, NextFieldCycle) {
    for (const Page* p : {&kAntiTip, &kElectric}) {
        SCOPED_TRACE(p->number);
        Shown page(*p);
        std::vector<int> visited;
        for (int k = 0; k < p->count / 5 + 1; ++k) {
            page.press("6");
            visited.push_back(expectConsistent(page.s(), *p));
        }
        std::vector<int> expected;
        for (int f = 5; f < p->count; f += 5) expected.push_back(f);
        expected.push_back(-1);
        expected.push_back(0);
        EXPECT_EQ(visited, expected);
    }
}

// The restore item starts in the window colours, and only a restore paints it Plain.
TEST(FieldKeyMap, RestoreItemColours) {
    Shown page(kAntiTip);
    const Control& item = page.s().ctl("Label3");
    EXPECT_EQ(item.fore(), colours::windowText);
    EXPECT_EQ(item.back(), colours::windowBack);
    page.press("66");
    page.press("4");
    EXPECT_EQ(item.fore(), Plain.fore);
    EXPECT_EQ(item.back(), Plain.back);
}

}  // namespace
}  // namespace pump
