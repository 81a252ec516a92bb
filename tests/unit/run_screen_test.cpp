// The run screen: the prompts' texts, every forced-pumping transition, the blink resync
// other screens perform on their way back, and the clock's load step and counting.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/FlagLabel.h"
#include "core/System.h"
#include "shell/Form3.h"
#include "shell/Navigation.h"
#include "test_support.h"

namespace pump {
namespace {

using testing::Panel;

// A panel whose run screen was first shown by the save, `startTime` plus two seconds.
struct RunPanel {
    // Two seconds bring up Form 9, F2 leads to Form 10, and F1 there saves and shows the run
    // screen. The clock is loaded at that moment, hence two seconds after startTime.
    explicit RunPanel(const std::string& startTime = "") : panel(startTime) {
        panel.run("wait 2s\npress F2\npress F1\nexpect screen Form3");
    }
    Screen& run() { return panel.screen(3); }
    Control& ctl(const char* name, int index = -1) { return run().ctl(name, index); }
    // Dereferences the result of the lookup directly, so the name must be an existing variable of
    // Form3.
    int var(const char* name) { return *run().variable(name); }
    // Each character is one key: "516" presses F5, F1, F6. If a key has led away, the run screen
    // is shown again before the next one, but not after the last, so a path ending in 6 may leave
    // the menu showing.
    void keys(const std::string& seq) {
        for (char k : seq) {
            if (panel.sys().visibleNumber() != 3) panel.sys().goTo(3);
            panel.sys().press(k - '0');
        }
    }
    Panel panel;
};

// ---- The prompts -----------------------------------------------------------------

// A text split into its runs of blanks and the texts between them.
std::pair<std::vector<int>, std::vector<std::string>> blanksAndWords(const std::string& text) {
    std::vector<int> runs;
    std::vector<std::string> words;
    // Each turn takes one run of blanks and the word after it: "  ab c" gives runs {2, 1} and
    // words {"ab", "c"}. Either part may be empty, but never both, so i always advances. Working
    // on bytes is enough, as no byte of a multi-byte UTF-8 character equals a blank.
    for (std::size_t i = 0; i < text.size();) {
        std::size_t j = text.find_first_not_of(' ', i);
        // Only blanks are left: the run reaches to the end of the text, no word follows, and the
        // loop ends.
        if (j == std::string::npos) j = text.size();
        if (j > i) runs.push_back(int(j - i));
        std::size_t k = text.find(' ', j);
        if (k == std::string::npos) k = text.size();
        if (k > j) words.push_back(text.substr(j, k - j));
        i = k;
    }
    return {runs, words};
}

TEST(RunScreenPrompt, TextsCarryTheirExactRunsOfBlanks) {
    struct Case {
        std::string text;
        // Eight runs for eight words. The first run comes before the title, so the numbers also
        // show that nothing trails the last answer.
        std::vector<int> runs;
        std::string title;
        std::vector<int> tail;  // the blanks before the two answers
    };
    // The stop prompt has one more blank before the note. Before the answers the split is 51 and 9
    // against 52 and 8, both adding up to 60.
    const Case cases[] = {
        {Form3::startPrompt(), {8, 4, 32, 1, 1, 25, 52, 8}, "您确定要启动[强制泵送]吗？", {52, 8}},
        {Form3::stopPrompt(), {8, 5, 32, 1, 1, 25, 51, 9}, "您确定要关闭[强制泵送]吗？", {51, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        auto [runs, words] = blanksAndWords(c.text);
        EXPECT_EQ(runs, c.runs);
        const std::vector<std::string> expected = {
            c.title, "注意:", "1.启动强制泵送，将会取消速度联锁控制；2.", "[强制泵送]",
            "按键闪烁表明系统正处于强制泵送状态；", "3.再按[强制泵送]将停止/启动强制泵送。", "是[F1]", "否[F6]"};
        EXPECT_EQ(words, expected);
        // The text is one long line, so its layout in the multi-line box rests on the blanks
        // alone. That is why their exact numbers matter.
        EXPECT_EQ(c.text.find_first_of("\r\n"), std::string::npos);
    }
}

// ---- Forced pumping: every transition of the state table ---------------------------

enum class Prompt { None, Start, Stop };

struct State {
    const char* name;
    // The two state variables of Form3. pendingPrompt does not say whether a prompt is showing: in
    // S2 it is still 1 and in S4 still 2, after the box has closed. Visibility is therefore a
    // separate field.
    int pumpMode, pendingPrompt;
    Prompt prompt;
    bool blink;
};

const State S0{"S0", 0, 0, Prompt::None, false};
// S1 comes in three variants because opening the start prompt leaves pumpMode alone: 0 at first, 2
// after a confirmed stop, 3 after a refused start.
const State S1from0{"S1", 0, 1, Prompt::Start, false};
const State S1from4{"S1", 2, 1, Prompt::Start, false};
const State S1from5{"S1", 3, 1, Prompt::Start, false};
const State S2{"S2", 1, 1, Prompt::None, true};
const State S3{"S3", 1, 2, Prompt::Stop, true};
const State S4{"S4", 2, 2, Prompt::None, false};
// Refusing the start does not lead back to S0 but to this state, with pumpMode 3. Leaving for the
// menu with F6 is what resets it to S0.
const State S5{"S5", 3, 0, Prompt::None, false};

void expectState(RunPanel& p, const State& s) {
    SCOPED_TRACE(std::string("in ") + s.name);
    EXPECT_EQ(p.var("pumpMode"), s.pumpMode);
    EXPECT_EQ(p.var("pendingPrompt"), s.pendingPrompt);
    Control& prompt = p.ctl("Text3");
    EXPECT_EQ(prompt.visible(), s.prompt != Prompt::None);
    // Text and colours count only while the box is showing; whatever a hidden box still holds is
    // ignored.
    if (s.prompt != Prompt::None) {
        EXPECT_EQ(prompt.caption(), s.prompt == Prompt::Start ? Form3::startPrompt() : Form3::stopPrompt());
        EXPECT_EQ(prompt.fore(), Highlight.fore);
        EXPECT_EQ(prompt.back(), Highlight.back);
    }
    EXPECT_EQ(p.ctl("Timer2").enabled(), s.blink);
    if (s.blink) {
        EXPECT_EQ(p.ctl("Timer2").interval(), 250);
    }
}

struct Transition {
    const char* path;  // keys from creation that reach the state (menu visits return by goTo)
    // A reference to one of the constants above. They live as long as the program, so the copies
    // gtest makes of a row stay valid.
    const State& from;
    int key;
    const State& to;
    int screen;           // visible after the key
    Flag flag;            // ForcedPumpingFlag after the key
    const char* status;   // Label13 after the key
    bool label3White;     // the legend repainted white by the key itself
};

// gtest finds this by argument lookup and prints the readable form in place of the raw bytes of
// the struct.
void PrintTo(const Transition& t, std::ostream* os) {
    *os << t.from.name << " after \"" << t.path << "\", F" << t.key;
}

const char* const kDesign = "遥控正泵中......";
const char* const kOn = "强制泵送中......";

// Paths can be read key by key: "51515" opens the start prompt, confirms it, opens the stop
// prompt, confirms that, and opens the start prompt again, reaching S1from4. Leaving by F6 resets
// S4 and S5 to S0, but S2 goes on pumping. Flag and status text outlast the reset, as the last row
// shows.
const Transition kTransitions[] = {
    {"", S0, 1, S0, 3, Flag::Neither, kDesign, false},
    {"", S0, 5, S1from0, 3, Flag::Neither, kDesign, false},
    {"", S0, 6, S0, 4, Flag::Green, kDesign, false},

    {"5", S1from0, 1, S2, 3, Flag::Red, kOn, false},
    {"5", S1from0, 5, S1from0, 3, Flag::Neither, kDesign, false},
    {"5", S1from0, 6, S5, 3, Flag::Green, kDesign, true},
    {"51515", S1from4, 1, S2, 3, Flag::Red, kOn, false},
    {"51515", S1from4, 6, S5, 3, Flag::Green, "", true},
    {"565", S1from5, 1, S2, 3, Flag::Red, kOn, false},
    {"565", S1from5, 6, S5, 3, Flag::Green, kDesign, true},

    {"51", S2, 1, S2, 3, Flag::Red, kOn, false},
    {"51", S2, 5, S3, 3, Flag::Red, kOn, true},
    {"51", S2, 6, S2, 4, Flag::Red, kOn, false},

    {"515", S3, 1, S4, 3, Flag::Green, "", true},
    {"515", S3, 5, S3, 3, Flag::Red, kOn, true},
    {"515", S3, 6, S2, 3, Flag::Red, kOn, false},

    {"5151", S4, 1, S4, 3, Flag::Green, "", true},
    {"5151", S4, 5, S1from4, 3, Flag::Green, "", false},
    {"5151", S4, 6, S0, 4, Flag::Green, "", false},

    {"56", S5, 1, S5, 3, Flag::Green, kDesign, false},
    {"56", S5, 5, S1from5, 3, Flag::Green, kDesign, false},
    {"56", S5, 6, S0, 4, Flag::Green, kDesign, false},

    // Through the menu and back, the states are as they were left.
    {"516", S2, 5, S3, 3, Flag::Red, kOn, true},
    {"5151" "6", S0, 5, S1from0, 3, Flag::Green, "", false},
};

class ForcedPumping : public ::testing::TestWithParam<Transition> {};

TEST_P(ForcedPumping, KeyMovesToItsState) {
    const Transition& t = GetParam();
    RunPanel p;
    p.keys(t.path);
    // A path that ended in the menu must come back first, since the key under test is meant for
    // the run screen.
    if (p.panel.sys().visibleNumber() != 3) p.panel.sys().goTo(3);
    expectState(p, t.from);
    // A dark phase, so that a legend painted white by the key shows.
    p.ctl("Label3").setBack(colours::red);
    p.panel.sys().press(t.key);

    // Also holds after F6 has led to the menu: the run screen keeps its variables and controls
    // while another screen is showing.
    expectState(p, t.to);
    EXPECT_EQ(p.panel.sys().visibleNumber(), t.screen);
    // Label20 is never shown. Its text colour carries the forced-pumping flag, which resyncBlink
    // reads.
    EXPECT_EQ(flagOf(p.ctl("Label20").fore()), t.flag);
    EXPECT_FALSE(p.ctl("Label20").visible());
    EXPECT_EQ(p.ctl("Label13").caption(), t.status);
    if (std::string(t.status) == kOn) {
        EXPECT_EQ(p.ctl("Label13").fore(), colours::red);
    }
    // Red here proves that the key left the legend alone, since red was set just before the press.
    EXPECT_EQ(p.ctl("Label3").back(), t.label3White ? colours::white : colours::red);
}

INSTANTIATE_TEST_SUITE_P(StateTable, ForcedPumping, ::testing::ValuesIn(kTransitions),
                         [](const auto& info) {
                             const Transition& t = info.param;
                             std::string from = t.path[0] ? t.path : "none";
                             // The path has to be part of the name, as three different start
                             // states share the name S1: S1_after_5_F1, S1_after_565_F1. An empty
                             // path becomes "none".
                             return std::string(t.from.name) + "_after_" + from + "_F" + std::to_string(t.key);
                         });

TEST(ForcedPumpingRun, PromptClosesOnlyOnF1OrF6) {
    // Four ways to an open prompt: three start prompts, one for each pumpMode that can precede
    // them, and one stop prompt.
    for (const char* path : {"5", "515", "565", "51515"}) {
        SCOPED_TRACE(path);
        RunPanel p;
        p.keys(path);
        const std::string text = p.ctl("Text3").caption();
        const int mode = p.var("pumpMode"), pending = p.var("pendingPrompt");
        for (int key : {2, 3, 4, 5, 2, 3, 4}) {
            p.panel.sys().press(key);
            // Long enough for one clock tick and four blink periods, so neither timer may close or
            // alter the prompt. After "515" the blink timer really is running.
            p.panel.run("wait 1s");
            EXPECT_TRUE(p.ctl("Text3").visible());
            EXPECT_EQ(p.ctl("Text3").caption(), text);
            EXPECT_EQ(p.panel.sys().visibleNumber(), 3);
            EXPECT_EQ(p.var("pumpMode"), mode);
            EXPECT_EQ(p.var("pendingPrompt"), pending);
        }
        p.panel.sys().press(6);
        EXPECT_FALSE(p.ctl("Text3").visible());
        EXPECT_EQ(p.panel.sys().visibleNumber(), 3);  // F6 answered, it did not leave
    }
}

// ---- resyncBlink --------------------------------------------------------------------

TEST(ResyncBlink, TimerFollowsTheFlagOrIsLeftAlone) {
    struct Case {
        const char* name;
        const char* path;  // reaches the flag colour the honest way
        Flag flag;
        bool timerBefore;  // forced, so that only the resync can put it right
        bool timerAfter;
    };
    // With neither colour the timer keeps whatever state it had, so that case is tried with both.
    // Red must switch it on and green must switch it off.
    const Case cases[] = {
        {"neither, enabled", "", Flag::Neither, true, true},
        {"neither, disabled", "", Flag::Neither, false, false},
        {"red, disabled", "51", Flag::Red, false, true},
        {"red, enabled", "51", Flag::Red, true, true},
        {"green, enabled", "56", Flag::Green, true, false},
        {"green after a stop, enabled", "5151", Flag::Green, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunPanel p;
        p.keys(c.path);
        ASSERT_EQ(flagOf(p.ctl("Label20").fore()), c.flag);
        Control& blink = p.ctl("Timer2");
        blink.setEnabled(c.timerBefore);
        // A value other than the usual 250, so that a resync which also sets the interval would be
        // noticed.
        blink.setInterval(400);
        p.panel.sys().goTo(4);
        resyncBlink(p.panel.sys());
        EXPECT_EQ(blink.enabled(), c.timerAfter);
        EXPECT_EQ(blink.interval(), 400);
        EXPECT_EQ(flagOf(p.ctl("Label20").fore()), c.flag);  // read, never written
        EXPECT_EQ(p.panel.sys().visibleNumber(), 4);  // it does not show the run screen itself
    }
}

// ---- The clock ----------------------------------------------------------------------

struct ClockFields {
    // Kept as text and compared as text, because the form matters: "07" and "7" are different
    // results.
    std::string year, month, day, hour, minute, second;
    bool operator==(const ClockFields&) const = default;
};

void PrintTo(const ClockFields& f, std::ostream* os) {
    *os << f.year << "-" << f.month << "-" << f.day << " " << f.hour << "：" << f.minute << "：" << f.second;
}

ClockFields readClock(Screen& s) {
    return {s.ctl("Label2", 2).caption(), s.ctl("Label2", 1).caption(), s.ctl("Label2", 0).caption(),
            s.ctl("Label1", 2).caption(), s.ctl("Label1", 1).caption(), s.ctl("Label1", 0).caption()};
}

// Writes the six fields the way the clock setting does.
void writeClock(Screen& s, const ClockFields& f) {
    // Uses the same field order as readClock. The texts go in unchanged, so a test can also set
    // values the clock would not reach by itself, such as minute 70.
    s.ctl("Label2", 2).setCaption(f.year);
    s.ctl("Label2", 1).setCaption(f.month);
    s.ctl("Label2", 0).setCaption(f.day);
    s.ctl("Label1", 2).setCaption(f.hour);
    s.ctl("Label1", 1).setCaption(f.minute);
    s.ctl("Label1", 0).setCaption(f.second);
}

TEST(RunScreenClock, LoadReadsTheSystemClockInItsForms) {
    struct Case {
        const char* start;  // the save comes two seconds later
        ClockFields shown;
    };
    // Two seconds are added to each start, so 09:04:05 shows second 7. Month and day keep two
    // digits; hour, minute and second have no leading zero. The third case crosses the year on the
    // real calendar, before the panel's own counting begins.
    const Case cases[] = {
        {"2026-03-05 09:04:05", {"2026", "03", "05", "9", "4", "7"}},
        {"2007-11-07 23:59:57", {"2007", "11", "07", "23", "59", "59"}},
        {"1999-12-31 23:59:58", {"2000", "01", "01", "0", "0", "0"}},
        {"2010-10-10 10:10:08", {"2010", "10", "10", "10", "10", "10"}},
    };
    for (const Case& c : cases) {
        RunPanel p(c.start);
        EXPECT_EQ(readClock(p.run()), c.shown) << c.start;
    }
}

TEST(RunScreenClock, TickCountsOnAPanelCalendar) {
    struct Case {
        const char* what;
        ClockFields before, after;
    };
    // A tick rewrites only the fields that change, and without a leading zero: "09", "04", "07"
    // becomes "09", "04", "8". Each month runs to 31, so 30 November is followed by the 31st.
    const Case cases[] = {
        {"second", {"2026", "03", "05", "9", "4", "7"}, {"2026", "03", "05", "9", "4", "8"}},
        {"leading zeros read as numbers", {"2026", "03", "05", "09", "04", "07"}, {"2026", "03", "05", "09", "04", "8"}},
        {"minute", {"2026", "03", "05", "9", "4", "59"}, {"2026", "03", "05", "9", "5", "0"}},
        {"hour", {"2026", "03", "05", "9", "59", "59"}, {"2026", "03", "05", "10", "0", "0"}},
        {"day, no leading zero", {"2007", "11", "07", "23", "59", "59"}, {"2007", "11", "8", "0", "0", "0"}},
        {"February has 31 days", {"2007", "2", "28", "23", "59", "59"}, {"2007", "2", "29", "0", "0", "0"}},
        {"so has November", {"2007", "11", "30", "23", "59", "59"}, {"2007", "11", "31", "0", "0", "0"}},
        {"month", {"2007", "02", "31", "23", "59", "59"}, {"2007", "3", "1", "0", "0", "0"}},
        {"year", {"2007", "12", "31", "23", "59", "59"}, {"2008", "1", "1", "0", "0", "0"}},
        {"a minute past 59 starts the hour over", {"2026", "03", "05", "9", "70", "59"}, {"2026", "03", "05", "10", "0", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunPanel p;
        // Moves away from the tick, so the one second after writing contains exactly one tick.
        p.panel.run("wait 300ms");  // between ticks
        writeClock(p.run(), c.before);
        p.panel.run("wait 1s");
        EXPECT_EQ(readClock(p.run()), c.after);
    }
}

TEST(RunScreenClock, LeapYearFebruaryRunsToItsThirtyFirst) {
    RunPanel p("2008-02-28 23:59:57");
    std::vector<std::string> days;
    for (int i = 0; i < 4; ++i) {
        // A full day of ticks brings the time back to 23:59:59 and moves the date on by one. The
        // month keeps its "02" until it changes, and then appears as "3".
        p.panel.run("wait 24h");
        days.push_back(p.ctl("Label2", 1).caption() + "-" + p.ctl("Label2", 0).caption());
    }
    EXPECT_EQ(days, (std::vector<std::string>{"02-29", "02-30", "02-31", "3-1"}));
    EXPECT_EQ(p.ctl("Label1", 2).caption(), "23");
    EXPECT_EQ(p.ctl("Label1", 0).caption(), "59");
}

TEST(RunScreenClock, StandsStillWhileStoppedAndCountsOnFromWrittenValues) {
    RunPanel p;
    p.panel.run("wait 500ms");
    p.ctl("Timer1").setEnabled(false);
    const ClockFields stopped = readClock(p.run());
    p.panel.run("wait 10min");
    EXPECT_EQ(readClock(p.run()), stopped);
    writeClock(p.run(), {"2030", "6", "15", "12", "30", "58"});
    p.ctl("Timer1").setEnabled(true);
    // Two ticks: 58 goes to 59, then to 0 with the minute carried to 31. The ten minutes spent
    // stopped are not made up.
    p.panel.run("wait 2s");
    EXPECT_EQ(readClock(p.run()), (ClockFields{"2030", "6", "15", "12", "31", "0"}));
}

TEST(RunScreenClock, ALaterSaveDoesNotReadTheSystemClockAgain) {
    RunPanel p;
    writeClock(p.run(), {"2001", "1", "2", "3", "4", "5"});
    // Returns to the second setup page so that F1 saves again. The screen already exists, so its
    // load step doesn't run a second time and the written values must survive.
    p.panel.sys().goTo(10);
    p.panel.run("press F1\nexpect screen Form3");
    EXPECT_EQ(readClock(p.run()), (ClockFields{"2001", "1", "2", "3", "4", "5"}));
}

}  // namespace
}  // namespace pump
