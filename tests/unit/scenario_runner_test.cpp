// The scenario language itself: its failures name their line, reading never creates a
// screen, and a dump pastes back as passing expectations.
#include <gtest/gtest.h>

#include <sstream>

#include "tools/scenario/Scenario.h"

namespace pump {
namespace {

ScenarioResult run(const std::string& text, std::string* out = nullptr) {
    std::ostringstream o;
    ScenarioRunner r(o);
    ScenarioResult res = r.runText(text);
    if (out) *out = o.str();
    return res;
}

TEST(ScenarioRunner, FailuresNameTheirLine) {
    struct Case {
        const char* text;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"start\n\n# c\nfrobnicate\n", 4, "unknown command \"frobnicate\""},
        {"press F7\n", 1, "unknown key \"F7\""},
        {"wait 5 weeks\n", 1, "bad wait unit"},
        {"expect Form2.Label1.caption = \"x\"\n", 1, "Form2 not created"},
        {"expect Form1.Label99.caption = \"x\"\n", 1, "has no control Label99"},
        {"expect Form1.Timer1.colour = 1\n", 1, "unknown property \"colour\""},
        {"expect Form1.Timer1.caption = \"x\"\n", 1, "has no property caption"},
        {"expect Form1.Timer1.enabled = yes\n", 1, "expected true or false"},
        {"expect screen Form2\n", 1, "expected screen Form2, got Form1"},
        {"expect Form1.Timer1.interval != 1000\n", 1, "expected Form1.Timer1.interval != 1000, got 1000"},
        {"start 2026-02-30 00:00:00\n", 1, "bad start time"},
        {"expect Form1.Image1.visible = true\nexpect Form28.Image1.visible = true\n", 2, "unknown screen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ScenarioResult r = run(c.text);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.line, c.line);
        EXPECT_NE(r.message.find(c.message), std::string::npos) << r.message;
    }
}

TEST(ScenarioRunner, ReadingNeverCreatesAScreen) {
    EXPECT_FALSE(run("expect Form3.Label20.visible = false\n").ok);
    EXPECT_FALSE(run("dump Form3\n").ok);
    EXPECT_TRUE(run("expect not created Form3\nexpect created Form1\n").ok);
}

TEST(ScenarioRunner, ADumpPastesBackAsExpectations) {
    std::string dump;
    ASSERT_TRUE(run("wait 2s\npress F6 x2\ndump\n", &dump).ok);
    EXPECT_NE(dump.find("expect Form9.Label1(0).caption = \"五十铃底盘欧2\""), std::string::npos);
    EXPECT_NE(dump.find("expect Form9.setupRow = 2"), std::string::npos);
    ScenarioResult r = run("wait 2s\npress F6 x2\n" + dump);
    EXPECT_TRUE(r.ok) << r.line << ": " << r.message;
}

TEST(ScenarioRunner, TextsKeepTheirEscapes) {
    const std::string toEnglishMenu = "wait 2s\npress F2\npress F1\npress F6\npress F5 x3\npress F6\n";
    EXPECT_TRUE(run(toEnglishMenu + "expect Form25.Label1(0).caption = \"I/O Test\\r\\n\"\n").ok);
    EXPECT_FALSE(run(toEnglishMenu + "expect Form25.Label1(0).caption = \"I/O Test\"\n").ok);
    EXPECT_TRUE(run("expect Form1.Timer1.interval = 1000\nstart 2007-11-07 23:59:57\nwait 2s\n").ok);
    EXPECT_EQ(quoted("a\"b\\c\r\n\t"), "\"a\\\"b\\\\c\\r\\n\\t\"");
}

}  // namespace
}  // namespace pump
