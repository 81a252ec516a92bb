// The scenario language itself: its failures name their line, reading never creates a
// screen, and a dump pastes back as passing expectations. Broken input never passes:
// numbers out of their bounds, files that are no scenario, a file that checks nothing.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/Clock.h"
#include "tools/scenario/Scenario.h"

namespace pump {
namespace {

const std::string k70(70, 'a');
const std::string k60(60, 'a');
std::string times(int n, const std::string& s) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// Runs a script on a runner of its own, so no screen, setting or time carries over from one call
// to the next. The runner is gone on return; a test that looks at the system afterwards has to
// keep its own, as the bounds and password tests do.
ScenarioResult run(const std::string& text, std::string* out = nullptr) {
    // Declared before the runner that writes to it, so that it outlives the runner.
    std::ostringstream o;
    ScenarioRunner r(o);
    ScenarioResult res = r.runText(text);
    if (out) *out = o.str();
    return res;
}

TEST(ScenarioRunner, FailuresNameTheirLine) {
    // A message that ends in "\n" is the end of the reason.
    struct Case {
        std::string text;
        int line;
        std::string message;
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
        {"expect created Form3\n", 1, "expected Form3 created, got not created\n"},
        {"expect not created Form1\n", 1, "expected Form1 not created, got created\n"},
        {"expect Form1.Timer1.interval != 1000\n", 1, "expected Form1.Timer1.interval != 1000, got 1000"},
        {"start 2026-02-30 00:00:00\n", 1, "bad start time"},
        {"expect Form1.Image1.visible = true\nexpect Form28.Image1.visible = true\n", 2, "unknown screen"},
        // Every number whole and within its bounds, the bound named.
        {"wait 2562047788016h\n", 1, "wait \"2562047788016h\" is too long (at most 100h)"},
        {"wait 100h\nwait 101h\n", 2, "wait \"101h\" is too long (at most 100h)"},
        {"wait 6001min\n", 1, "wait \"6001min\" is too long (at most 100h)"},
        {"wait 360001s\n", 1, "wait \"360001s\" is too long (at most 100h)"},
        {"wait 360000001ms\n", 1, "wait \"360000001ms\" is too long (at most 100h)"},
        {"wait 99999999999999999999999999h\n", 1, "is too long (at most 100h)"},
        // Past 2^64, where a number that wrapped round would read as 1.
        {"wait 18446744073709551617ms\n", 1, "wait \"18446744073709551617ms\" is too long (at most 100h)"},
        {"press F2 x18446744073709551617\n", 1, "count \"x18446744073709551617\" is too large (at most x10000)"},
        {"wait\n", 1, "wait needs a time (N followed by ms, s, min or h)"},
        {"wait -5s\n", 1, "bad wait \"-5s\""},
        {"press F2 x999999999999\n", 1, "count \"x999999999999\" is too large (at most x10000)"},
        {"press F2 x10001\n", 1, "count \"x10001\" is too large (at most x10000)"},
        {"press F2 x0\n", 1, "bad count \"x0\" (use x1 to x10000)"},
        {"press F2 x-3\n", 1, "bad count \"x-3\" (use x1 to x10000)"},
        {"press F2 x2 x3\n", 1, "bad count \"x2 x3\""},
        {"press F2 3\n", 1, "bad count \"3\""},
        {"press\n", 1, "press needs a key (F1 to F6)"},
        {"press F0\n", 1, "unknown key \"F0\" (F1 to F6)"},
        {"expect Form1.Label2(-1).caption = \"x\"\n", 1, "bad control \"Label2(-1)\" (index 0 to 999)"},
        {"expect Form1.Text1(4294967296).text = \"x\"\n", 1, "bad control \"Text1(4294967296)\" (index 0 to 999)"},
        {"expect Form1.Label1(1000).caption = \"x\"\n", 1, "bad control \"Label1(1000)\""},
        {"expect Form1.Label1().caption = \"x\"\n", 1, "bad control \"Label1()\""},
        {"expect Form1.Label1(0x1).caption = \"x\"\n", 1, "bad control \"Label1(0x1)\""},
        {"expect Form1.Label1(999).caption = \"x\"\n", 1, "Form1 has no control Label1(999)"},
        {"expect Form1.Timer1.interval = 2147483648\n", 1,
         "bad number \"2147483648\" (a whole number from -2147483648 to 2147483647)"},
        {"expect Form1.Timer1.interval != -2147483649\n", 1, "bad number \"-2147483649\""},
        {"expect Form1.Timer1.interval != 1e3\n", 1, "bad number \"1e3\""},
        {"wait 2s\nexpect Form9.setupRow != 4294967296\n", 2, "bad number \"4294967296\""},
        {"expect screen Form0\n", 1, "unknown screen \"Form0\" (Form1 to Form27)"},
        {"dump Form-3\n", 1, "unknown screen \"Form-3\" (Form1 to Form27)"},
        {"expect created Form99999999999999999999\n", 1, "unknown screen \"Form99999999999999999999\""},
        {"render a.png scale 2abc\n", 1, "bad scale \"2abc\" (a number above 0 and up to 8)"},
        {"render a.png scale 0x4\n", 1, "bad scale \"0x4\""},
        {"render a.png scale 1e0\n", 1, "bad scale \"1e0\""},
        {"render a.png scale 8.5\n", 1, "bad scale \"8.5\""},
        {"render a.png scale 0\n", 1, "bad scale \"0\""},
        {"render a.png scale -1\n", 1, "bad scale \"-1\""},
        {"render a.png scale inf\n", 1, "bad scale \"inf\""},
        {"render a.png scale nan\n", 1, "bad scale \"nan\""},
        {"render a.png scale .\n", 1, "bad scale \".\""},
        {"render a.png scale\n", 1, "bad scale \"\""},
        // Each message says what was wanted.
        {"setting password\n", 1, "setting password needs a value"},
        {"setting\n", 1, "setting needs a name and a value (setting password VALUE)"},
        {"setting colour red\n", 1, "unknown setting \"colour\" (only password)"},
        {"expect\n", 1, "expect needs a target (screen FormN, created FormN, not created FormN, "},
        {"expect screen\n", 1, "expect screen needs a screen (Form1 to Form27)"},
        {"expect not created\n", 1, "expect not created needs a screen (Form1 to Form27)"},
        {"expect Form1.Timer1.interval =\n", 1, "expect Form1.Timer1.interval = needs a value"},
        {"start 2026-03-05\n", 1, "bad start time \"2026-03-05\" (use YYYY-MM-DD HH:MM:SS)"},
        // The sign needs no blanks around it; a value without a sign is still refused.
        {"wait 2s\nexpect Form9.setupRow =1\n", 2, "expected Form9.setupRow = 1, got 0"},
        {"wait 2s\nexpect Form9.setupRow!=0\n", 2, "expected Form9.setupRow != 0, got 0"},
        {"wait 2s\nexpect Form9.setupRow 0\n", 2, "expected = or != after Form9.setupRow"},
        // Control bytes escaped, so that a message stays one line.
        {"fr\x01ob\x7f\n", 1, "unknown command \"fr\\x01ob\\x7F\""},
        {"press F\x1b\n", 1, "unknown key \"F\\x1B\""},
        {"wait 2s\nexpect Form9.Label1(0).caption = \"a\x02\"\n", 2, "expected Form9.Label1(0).caption = \"a\\x02\", got "},
        // So are bytes that are not UTF-8, and outside text is cut to a readable length.
        {"press F\xFF\n", 1, "unknown key \"F\\xFF\" (F1 to F6)"},
        {"wait 2s\nexpect Form9.Label1(0).caption = \"\xE5\xFF\"\n", 2, "caption = \"\\xE5\\xFF\", got \"五十铃底盘欧2\""},
        {k70 + "\n", 1, "unknown command \"" + k60 + "...\""},
        {times(70, "汉") + "\n", 1, "unknown command \"" + times(60, "汉") + "...\""},
        {"wait 2s\nexpect Form9.Label1(0).caption = \"" + k70 + "\"\n", 2, "caption = \"" + k60 + "...\", got \"五十铃底盘欧2\""},
        {"expect Form1." + k70 + ".caption = \"x\"\n", 1, "Form1 has no control " + k60 + "...\n"},
        {"expect Form1.Label1(0" + k70 + ").caption = \"x\"\n", 1, "bad control \"Label1(0" + k60.substr(8) + "...\""},
        {"dump Form" + std::string(70, '0') + "3\n", 1, "Form3 not created\n"},
        // A backslash is shown as \\, so that the text \x01 and the byte 01 read apart; a
        // C1 control is escaped as its two bytes, a quote inside quotes as \".
        {"bogus\\x01\n", 1, "unknown command \"bogus\\\\x01\"\n"},
        {"bogus\x01\n", 1, "unknown command \"bogus\\x01\"\n"},
        {"fr\xC2\x9B" "ob\n", 1, "unknown command \"fr\\xC2\\x9Bob\"\n"},
        {"fr\xC2\x80\xC2\x9F\xC2\xA0\n", 1, "unknown command \"fr\\xC2\\x80\\xC2\\x9F\xC2\xA0\"\n"},
        {"press F\"1\n", 1, "unknown key \"F\\\"1\" (F1 to F6)\n"},
        {"wait 2s\nexpect Form9.Label1(0).caption = \"a\\\\b\\r\\n\\\"\"\n", 2,
         "caption = \"a\\\\b\\r\\n\\\"\", got \"五十铃底盘欧2\"\n"},
        {"wait 2s\nexpect Form9.Label1(0).caption = \"a\\q\"\n", 2, "bad escape \\\\q in \"a\\\\q\"\n"},
        // The cut counts characters of the text, so an escape is never cut in half.
        {k60.substr(1) + "\xC2\x9B" "zz\n", 1, "unknown command \"" + k60.substr(1) + "\\xC2\\x9B...\"\n"},
        {k60.substr(1) + "\\zz\n", 1, "unknown command \"" + k60.substr(1) + "\\\\...\"\n"},
        {k60.substr(1) + "\x01zz\n", 1, "unknown command \"" + k60.substr(1) + "\\x01...\"\n"},
        {k60.substr(1) + "\"zz\n", 1, "unknown command \"" + k60.substr(1) + "\\\"...\"\n"},
        {k60 + "\xC2\x9B\n", 1, "unknown command \"" + k60 + "...\"\n"},
        // LF, CRLF and a lone CR each end a line; a leading BOM is no part of the first.
        {"start\r\rfrobnicate\r", 3, "unknown command \"frobnicate\""},
        {"# a comment\rstart\r\nwait 1s\nexpect screen Form1\r", 4, "expected screen Form1, got Form2"},
        {"\xEF\xBB\xBF" "frobnicate\n", 1, "unknown command \"frobnicate\""},
        {"start\n\xEF\xBB\xBF" "frobnicate\n", 2, "unknown command \"\xEF\xBB\xBF" "frobnicate\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ScenarioResult r = run(c.text);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.line, c.line);
        EXPECT_NE((r.message + "\n").find(c.message), std::string::npos) << r.message;
    }
}

// A start time has one form, YYYY-MM-DD HH:MM:SS, and names a day that exists; years
// 0000 to 9999, as the clock setting has four year cells.
TEST(ScenarioRunner, TheStartTimeHasOneForm) {
    struct Row {
        std::string when;
        bool ok;
        LocalDateTime read;  // where ok
    };
    const Row rows[] = {
        {"2026-03-05 09:04:07", true, {2026, 3, 5, 9, 4, 7}},
        {"0000-01-01 00:00:00", true, {0, 1, 1, 0, 0, 0}},
        {"9999-12-31 23:59:59", true, {9999, 12, 31, 23, 59, 59}},
        {"2024-02-29 12:30:00", true, {2024, 2, 29, 12, 30, 0}},
        {"2026-1-1 0:0:0", false, {}},
        {"2026- 1- 1  0: 0: 0", false, {}},
        {"+026-01-01 00:00:00", false, {}},
        {"-001-01-01 00:00:00", false, {}},
        {"2026-01-01 00:00:00" + std::string(1, '\0') + "and more", false, {}},
        {"2026-01-01 00:00:00x", false, {}},
        {"2026-01-01 00:00:0", false, {}},
        {"2026-01-01T00:00:00", false, {}},
        {"2026-01-01  00:00:00", false, {}},
        {"2026/01/01 00:00:00", false, {}},
        {"20260-01-01 00:00:00", false, {}},
        {"２０２６-01-01 00:00:00", false, {}},
        {"2026-02-29 00:00:00", false, {}},
        {"2026-13-01 00:00:00", false, {}},
        {"2026-00-10 00:00:00", false, {}},
        {"2026-04-31 00:00:00", false, {}},
        {"2026-01-01 24:00:00", false, {}},
        {"2026-01-01 23:60:00", false, {}},
        {"2026-01-01 23:59:60", false, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(printable(row.when));
        LocalDateTime read;
        EXPECT_EQ(LocalDateTime::parse(row.when, read), row.ok);
        if (row.ok) {
            EXPECT_EQ(read, row.read);
        }
        ScenarioResult r = run("start " + row.when + "\nexpect screen Form1\n");
        EXPECT_EQ(r.ok, row.ok);
        if (!row.ok) {
            EXPECT_EQ(r.message, "bad start time " + quotedExcerpt(row.when) + " (use YYYY-MM-DD HH:MM:SS)");
        }
    }
}

// The bounds themselves are taken, and a wait at the bound does advance the time.
TEST(ScenarioRunner, NumbersAtTheirBoundsAreTaken) {
    // Not run(), because the clock of the system is read once the script is over.
    std::ostringstream o;
    ScenarioRunner r(o);
    // The first four waits are the same 100h in four units and the fifth adds nothing, so the
    // clock must end at four times the limit, 1440000000 ms. The key presses after them must not
    // move it. The != lines hold whatever the exact values are; they are there to get the
    // outermost 32-bit numbers through the number reader.
    ScenarioResult res = r.runText(
        "wait 100h\nwait 6000min\nwait 360000s\nwait 360000000ms\nwait 0ms\n"
        "press F3 x10000\npress F3 x1\nexpect screen Form9\n"
        "expect Form1.Timer1.interval != -2147483648\nexpect Form1.Timer1.interval != 2147483647\n"
        "expect Form9.setupRow != -2147483648\n");
    ASSERT_TRUE(res.ok) << res.line << ": " << res.message;
    EXPECT_EQ(r.system()->now(), 4 * kMaxWaitMs);

    // Filled by the callback through a reference, so it has to exist before the runner and outlive
    // it.
    std::vector<double> scales;
    // Takes the place of real drawing: it notes the scale it is handed and writes no image.
    ScenarioRunner withRender(o, [&](const System&, const std::string&, double scale) {
        scales.push_back(scale);
        return std::string();
    });
    res = withRender.runText(
        "render a.png\nrender a.png scale 8\nrender a.png scale 1.5\nrender a.png scale 0.25\n"
        "render a.png scale .5\nrender a.png scale 2.\nrender a.png scale 08\n");
    ASSERT_TRUE(res.ok) << res.line << ": " << res.message;
    // One entry for each render command, in script order. Without a scale the callback gets 1;
    // ".5" and "2." need no digit on the other side of the point, and "08" is a decimal 8. All
    // these values are exact in binary, so comparing doubles with == is sound here.
    EXPECT_EQ(scales, (std::vector<double>{1, 8, 1.5, 0.25, 0.5, 2, 8}));
}

// The value goes through the settings file's own check: a malformed one locks (nothing
// is stored, so no code opens), a good one is the password.
TEST(ScenarioRunner, ThePasswordSettingIsCheckedAsTheSettingsFileIs) {
    // Each malformed value differs from eight plain digits in one way: a digit too few, a letter
    // after them, a space among them, quotes around them.
    const std::pair<const char*, const char*> cases[] = {
        {"90000001", "90000001"}, {"2605317", ""}, {"26053174x", ""}, {"2605 3174", ""}, {"\"26053174\"", ""},
    };
    for (auto [value, stored] : cases) {
        SCOPED_TRACE(value);
        std::ostringstream o;
        ScenarioRunner r(o);
        ScenarioResult res = r.runText(std::string("setting password ") + value + "\nstart\n");
        // The run is ok for the malformed values too: the command itself does not fail, and the
        // refusal shows only in the stored setting.
        ASSERT_TRUE(res.ok) << res.message;
        EXPECT_EQ(r.system()->settings().password, stored);
    }
}

// Form3 would be made on demand if reading went through the same path as showing a screen, and an
// expectation of false could then hold by accident. So the first two scripts must fail outright.
// The third stands alone on a fresh runner: Form1 is there from the outset, Form3 is not.
TEST(ScenarioRunner, ReadingNeverCreatesAScreen) {
    EXPECT_FALSE(run("expect Form3.Label20.visible = false\n").ok);
    EXPECT_FALSE(run("dump Form3\n").ok);
    EXPECT_TRUE(run("expect not created Form3\nexpect created Form1\n").ok);
}

TEST(ScenarioRunner, ADumpPastesBackAsExpectations) {
    std::string dump;
    // Fatal on failure, because everything below works on the dumped text.
    ASSERT_TRUE(run("wait 2s\npress F6 x2\ndump\n", &dump).ok);
    // An empty dump would paste back without a complaint, so two known lines are looked for first.
    // Two presses of F6 give setupRow = 2.
    EXPECT_NE(dump.find("expect Form9.Label1(0).caption = \"五十铃底盘欧2\""), std::string::npos);
    EXPECT_NE(dump.find("expect Form9.setupRow = 2"), std::string::npos);
    // The dump describes one moment, so the same wait and presses have to come before it again.
    // Any line the reader cannot parse, or whose value comes out differently, fails the second
    // run.
    ScenarioResult r = run("wait 2s\npress F6 x2\n" + dump);
    EXPECT_TRUE(r.ok) << r.line << ": " << r.message;
}

TEST(ScenarioRunner, TextsKeepTheirEscapes) {
    // These presses bring up Form25, whose caption ends in a real CR and LF.
    const std::string toEnglishMenu = "wait 2s\npress F2\npress F1\npress F6\npress F5 x3\npress F6\n";
    // The doubled backslashes put the two-character escapes \r and \n into the script, and the
    // scenario reader turns them into the control characters. The next line leaves them out and
    // must fail, which shows that line ends in a caption are compared and not trimmed.
    EXPECT_TRUE(run(toEnglishMenu + "expect Form25.Label1(0).caption = \"I/O Test\\r\\n\"\n").ok);
    EXPECT_FALSE(run(toEnglishMenu + "expect Form25.Label1(0).caption = \"I/O Test\"\n").ok);
    EXPECT_TRUE(run("expect Form1.Timer1.interval = 1000\nstart 2007-11-07 23:59:57\nwait 2s\n").ok);
    // The quote and the backslash each gain a backslash, and CR, LF and tab become \r, \n and \t.
    EXPECT_EQ(quoted("a\"b\\c\r\n\t"), "\"a\\\"b\\\\c\\r\\n\\t\"");
}

// Real files in a folder of their own; "{dir}" in an expected line stands for it.
class ScenarioFiles : public ::testing::Test {
protected:
    // mkdtemp replaces the six X characters in place, so it needs the string's own writable
    // buffer; dir is set only once the folder exists.
    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "scenario-files-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    // gtest calls this even after a failed ASSERT in the test body, so the folder goes then as
    // well.
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Inside the fixture's tests this name hides the system call, which is why they spell that one
    // ::write.
    std::string write(const std::string& name, const std::string& content) {
        const std::string path = dir + "/" + name;
        // Binary mode keeps CR and LF byte for byte. The stream is a temporary that closes at the
        // end of the statement, so the file is complete when the path is returned.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    // Each search starts again at the front, so the loop ends only because dir does not itself
    // contain "{dir}". The 5 is the length of that mark.
    std::string expand(std::string line) const {
        for (auto at = line.find("{dir}"); at != std::string::npos; at = line.find("{dir}"))
            line.replace(at, 5, dir);
        return line;
    }
    std::string dir;
};

// The line the tool prints for each file, and what it made of it.
TEST_F(ScenarioFiles, EachFileGetsOneLineAndBrokenOnesFail) {
    enum Kind { File, Folder, Fifo, Missing, System };
    struct Row {
        Kind kind;
        std::string name;  // in the folder, or a path of the system
        std::string content;
        const char* line;
    };
    const std::string mib(kMaxScenarioBytes, '#');
    const std::string twoCommands = "start\nexpect screen Form1\n";
    const Row rows[] = {
        {Folder, "folder.scn", "", "FAIL {dir}/folder.scn:0: a directory, not a scenario file"},
        {File, "cr.scn", "# old line ends\rstart\rexpect screen Form2\r", "FAIL {dir}/cr.scn:3: expected screen Form2, got Form1"},
        {File, "empty.scn", "", "FAIL {dir}/empty.scn:0: no commands"},
        {File, "comments.scn", "# one\n\n   # two\r\n\t\n", "FAIL {dir}/comments.scn:0: no commands"},
        {File, "bom-comment.scn", "\xEF\xBB\xBF# nothing else\n", "FAIL {dir}/bom-comment.scn:0: no commands"},
        {File, "bom.scn", "\xEF\xBB\xBF" "expect screen Form2\n", "FAIL {dir}/bom.scn:1: expected screen Form2, got Form1"},
        {System, "/dev/zero", "", "FAIL /dev/zero:0: a device, not a scenario file"},
        {System, "/proc/self/mem", "", "FAIL /proc/self/mem:0: cannot read the file (Input/output error)"},
        {File, "big.scn", twoCommands + mib.substr(twoCommands.size() - 1),
         "FAIL {dir}/big.scn:0: larger than 1 MiB, too large for a scenario file"},
        {Fifo, "fifo.scn", "", "FAIL {dir}/fifo.scn:0: no commands"},  // no writer: read at once, empty
        {Missing, "missing.scn", "", "FAIL {dir}/missing.scn:0: cannot read the file (No such file or directory)"},
        {File, "control.scn", "fr\x01ob\n", "FAIL {dir}/control.scn:1: unknown command \"fr\\x01ob\""},
        {File, "new\nline\x01.scn", "", "FAIL {dir}/new\\nline\\x01.scn:0: no commands"},
        {File, "latin1-\xE9.scn", "", "FAIL {dir}/latin1-\\xE9.scn:0: no commands"},
        {File, "error.scn", "wait 2s\nexpect Form9.Label1(0).caption = \"x\"\n",
         "FAIL {dir}/error.scn:2: expected Form9.Label1(0).caption = \"x\", got \"五十铃底盘欧2\""},
        // Good ones still pass, whatever ends their lines.
        {File, "crlf.scn", "start\r\nwait 2s\r\n\r\nexpect screen Form9\r\n", "ok {dir}/crlf.scn"},
        {File, "bom-ok.scn", "\xEF\xBB\xBF" + twoCommands, "ok {dir}/bom-ok.scn"},
        {File, "mixed.scn", "# a\rstart\r\nwait 2s\nexpect screen Form9", "ok {dir}/mixed.scn"},
        {File, "limit.scn", twoCommands + mib.substr(twoCommands.size()), "ok {dir}/limit.scn"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string path = row.kind == System ? row.name : dir + "/" + row.name;
        if (row.kind == File) write(row.name, row.content);
        if (row.kind == Folder) std::filesystem::create_directory(path);
        if (row.kind == Fifo) {
            ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        }
        // A reader that waited for a writer would hang on the FIFO; one comes after a while
        // then, with a line that fails the row.
        std::atomic<bool> done{false};
        std::thread unblock;
        if (row.kind == Fifo)
            unblock = std::thread([&done, path] {
                for (int i = 0; i < 300 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
                const int w = done ? -1 : ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
                if (w < 0) return;
                [[maybe_unused]] const auto written = ::write(w, "frobnicate\n", 11);
                ::close(w);
            });
        std::ostringstream out;
        ScenarioFileResult r = runScenarioFile(path, out);
        done = true;
        if (unblock.joinable()) unblock.join();
        EXPECT_EQ(r.line, expand(row.line));
        EXPECT_EQ(r.ok, r.line.rfind("ok ", 0) == 0);
    }
}

// A pipe with a writer, as a shell's <(...) gives, is read until the writer closes it,
// however slowly the text comes.
TEST_F(ScenarioFiles, APipeIsReadUntilItsWriterCloses) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    std::thread writer([w = fds[1]] {
        // The pause comes before the first part as well, so the reader begins on a pipe that is
        // open but still empty, and that must not count as its end.
        for (const char* part : {"start\nwait 2s\n", "expect screen Form9\n"}) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            ASSERT_GT(::write(w, part, std::char_traits<char>::length(part)), 0);
        }
        ::close(w);
    });
    // Names the read end already open in this process, so fds[0] has to stay open until the run is
    // over.
    const std::string path = "/dev/fd/" + std::to_string(fds[0]);
    std::ostringstream out;
    // Runs before the join, because it is the reader of what the thread is still writing; its end
    // of input comes when the thread closes w.
    ScenarioFileResult r = runScenarioFile(path, out);
    writer.join();
    ::close(fds[0]);
    EXPECT_EQ(r.line, "ok " + path);
}

// The command line: options first, a wrong one refused before any file runs, and every
// file run however the one before it ended.
TEST_F(ScenarioFiles, TheCommandLine) {
    const std::string good = write("good.scn", "start\nexpect screen Form1\n");
    const std::string bad = write("bad.scn", "expect screen Form2\n");
    std::ostringstream help;
    ASSERT_EQ(runScenarioTool({"--help"}, help, help), 0);
    EXPECT_EQ(help.str().rfind("usage: pump-scenario [--] FILE.scn...\n", 0), 0u) << help.str();
    EXPECT_NE(help.str().find("--help"), std::string::npos);

    struct Row {
        std::vector<std::string> args;
        std::string out, err;
        int status;
    };
    const Row rows[] = {
        {{"--help"}, help.str(), "", 0},
        {{"-h"}, help.str(), "", 0},
        {{good, "-h"}, help.str(), "", 0},
        {{}, "", "usage: pump-scenario [--] FILE.scn...\n", 2},
        {{"--"}, "", "usage: pump-scenario [--] FILE.scn...\n", 2},
        {{"--frobnicate", good}, "", "pump-scenario: unknown option \"--frobnicate\" (see --help)\n", 2},
        {{good, "-x"}, "", "pump-scenario: unknown option \"-x\" (see --help)\n", 2},
        {{"-\x01"}, "", "pump-scenario: unknown option \"-\\x01\" (see --help)\n", 2},
        {{"-\xFF"}, "", "pump-scenario: unknown option \"-\\xFF\" (see --help)\n", 2},
        {{"--" + k70}, "", "pump-scenario: unknown option \"--" + k60.substr(2) + "...\" (see --help)\n", 2},
        {{good}, "ok " + good + "\n1 passed, 0 failed\n", "", 0},
        {{dir, bad, good}, "FAIL " + dir + ":0: a directory, not a scenario file\nFAIL " + bad +
                               ":1: expected screen Form2, got Form1\nok " + good + "\n1 passed, 2 failed\n", "", 1},
        // After --, and for - itself, a name is a file's however it starts.
        {{"--", "-missing.scn", "--help", good},
         "FAIL -missing.scn:0: cannot read the file (No such file or directory)\n"
         "FAIL --help:0: cannot read the file (No such file or directory)\nok " + good + "\n1 passed, 2 failed\n", "", 1},
        {{"-"}, "FAIL -:0: cannot read the file (No such file or directory)\n0 passed, 1 failed\n", "", 1},
    };
    for (const Row& row : rows) {
        std::string args;
        for (const auto& a : row.args) args += " " + a;
        SCOPED_TRACE(args);
        std::ostringstream out, err;
        EXPECT_EQ(runScenarioTool(row.args, out, err), row.status);
        EXPECT_EQ(out.str(), row.out);
        EXPECT_EQ(err.str(), row.err);
    }

    // Results that cannot be written (standard output on a full disk) are no pass.
    for (const std::vector<std::string>& args : {std::vector<std::string>{good}, {bad}, {"--help"}}) {
        SCOPED_TRACE(args.front());
        std::ostream lost(nullptr);
        std::ostringstream err;
        EXPECT_EQ(runScenarioTool(args, lost, err), 3);
        EXPECT_EQ(err.str(), "pump-scenario: cannot write the results to standard output\n");
    }
}

}  // namespace
}  // namespace pump
