// The password screen: what a code matches, the code entered through the keys against
// settings good and bad, and that nothing on the panel keeps the password afterwards.
#include <gtest/gtest.h>

#include <string>

#include "core/System.h"
#include "parameters/Form8.h"
#include "test_support.h"

namespace pump {
namespace {

using testing::Panel;

// The keys that open an entry, step each cell from its stored 0 to the code's digit (the
// short way round) and ask for the comparison.
std::string keysFor(const std::string& code) {
    std::string keys = "press F6\n";
    for (std::size_t i = 0; i < code.size(); ++i) {
        const int d = code[i] - '0';
        if (i > 0) keys += "press F3\n";
        if (d > 0 && d <= 5) keys += "press F4 x" + std::to_string(d) + "\n";
        if (d > 5) keys += "press F5 x" + std::to_string(10 - d) + "\n";
    }
    return keys + "press F6\n";
}

struct OnPasswordScreen {
    explicit OnPasswordScreen(const std::string& setting = "") {
        if (!setting.empty()) panel.run("setting password " + setting + "\nstart");
        panel.run(testing::kToPasswordFromMenu);
    }
    Screen& pw() { return panel.screen(8); }
    Panel panel;
};

TEST(PasswordMatch, OnlyEightDecimalDigitsEqualToTheSettingMatch) {
    struct Case {
        const char* code;
        const char* setting;
        bool matches;
    };
    const Case cases[] = {
        {"26053174", "26053174", true},
        {"00000000", "00000000", true},
        {"26053175", "26053174", false},
        {"62053174", "26053174", false},
        {"02605317", "2605317", false},     // too short, whichever way it is padded
        {"26053170", "2605317", false},
        {"26053174", "260531740", false},   // too long
        {"26053174", "26053174 ", false},   // stray blank
        {"26053174", " 26053174", false},
        {"00000000", "", false},            // nothing set
        {"00000000", "0000000a", false},
        {"26053174", "２６０５３１７４", false},  // fullwidth digits are not decimal digits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " against \"" + c.setting + "\"");
        EXPECT_EQ(Form8::matches(c.code, c.setting), c.matches);
    }
}

// Codes stepped in through the keys; a setting that is not eight digits never opens.
TEST(PasswordEntry, CodesThroughTheKeysAgainstTheSetting) {
    struct Case {
        const char* setting;
        const char* entered;
        bool opens;
    };
    const Case cases[] = {
        {"26053174", "26053174", true},
        {"99999999", "99999999", true},
        {"05050505", "05050505", true},
        {"26053174", "26053714", false},
        {"2605317", "02605317", false},
        {"2605317", "26053170", false},
        {"2605317x", "26053170", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("setting \"") + c.setting + "\", entered " + c.entered);
        OnPasswordScreen p(c.setting);
        p.panel.run(keysFor(c.entered));
        EXPECT_EQ(p.panel.sys().visibleNumber(), c.opens ? 15 : 8);
        EXPECT_EQ(p.pw().ctl("Label2").caption(), c.opens ? "请按【确定】键开始输入密码" : "密码错误！");
        EXPECT_EQ(*p.pw().variable("entryActive"), c.opens ? 0 : 1);
    }
}

// F6 twice with nothing stepped compares eight zeros.
TEST(PasswordEntry, TwoPressesCompareEightZeros) {
    for (const char* setting : {"00000000", "26053174"}) {
        SCOPED_TRACE(setting);
        OnPasswordScreen p(setting);
        p.panel.run("press F6 x2");
        EXPECT_EQ(p.panel.sys().visibleNumber(), std::string(setting) == "00000000" ? 15 : 8);
    }
}

// After a right and a wrong code, no control of any screen holds the password's text.
TEST(PasswordEntry, NoControlKeepsThePassword) {
    const std::string secret = "73915062";
    OnPasswordScreen p(secret);
    auto holders = [&] {
        std::string found;
        for (int n = 1; n <= kScreenCount; ++n)
            if (const Screen* s = p.panel.sys().peek(n))
                for (const Control& c : s->controls())
                    if (c.caption().find(secret) != std::string::npos) found += s->name() + "." + c.id() + " ";
        return found;
    };
    p.panel.run(keysFor("73915061"));
    EXPECT_EQ(p.panel.sys().visibleNumber(), 8);
    EXPECT_EQ(holders(), "");
    p.panel.run("press F1\npress F5\npress F6\n" + keysFor(secret));
    EXPECT_EQ(p.panel.sys().visibleNumber(), 15);
    EXPECT_EQ(holders(), "");
}

// Every cell walked and stepped: exactly one shows a digit, in Highlight, the others "*"
// in Plain, and each digit stays stored while its cell is masked.
TEST(PasswordEntry, OneCellShowsItsDigitAndTheOthersKeepTheirs) {
    OnPasswordScreen p;
    p.panel.run("press F6");
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < Form8::kCells; ++i) {
            SCOPED_TRACE("round " + std::to_string(round) + ", cell " + std::to_string(i));
            if (round == 0)
                p.panel.run("press F4 x" + std::to_string(i + 1));  // cell i holds (i + 1) mod 10
            for (int k = 0; k < Form8::kCells; ++k) {
                const Control& cell = p.pw().ctl("Text1", k);
                if (k == i) {
                    EXPECT_EQ(cell.caption(), std::to_string((i + 1) % 10));
                    EXPECT_EQ(cell.back(), colours::yellow);
                    EXPECT_EQ(cell.fore(), colours::red);
                } else {
                    EXPECT_EQ(cell.caption(), "*") << k;
                    if (round == 1 || i > 0) {
                        EXPECT_EQ(cell.back(), colours::white) << k;
                    }
                }
            }
            p.panel.run("press F3");
        }
    p.panel.run("press F6");  // 12345670 is not the default
    EXPECT_EQ(p.pw().ctl("Label2").caption(), "密码错误！");
}

}  // namespace
}  // namespace pump
