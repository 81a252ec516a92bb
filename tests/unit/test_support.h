#pragma once
// A system on virtual time with a fixed start, driven with the scenario verbs.

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shell/MenuList.h"
#include "tools/scenario/Scenario.h"

namespace pump::testing {

// From start-up through the first save and the function menu to the password screen.
inline constexpr const char* kToPasswordFromMenu = R"(
    wait 2s
    press F2
    press F1
    press F6
    press F5
    press F6
    expect screen Form8
)";

// On the password screen: open an entry, set the default code 26053174, compare it.
inline constexpr const char* kEnterDefaultCode = R"(
    press F6
    press F4 x2
    press F3
    press F4 x6
    press F3
    press F3
    press F4 x5
    press F3
    press F4 x3
    press F3
    press F4
    press F3
    press F5 x3
    press F3
    press F4 x4
    press F6
)";

// The red items of a menu screen, top to bottom.
inline std::vector<int> redItems(const Screen& s) {
    std::vector<int> red;
    for (int i = 0; i < MenuList::kItems; ++i)
        if (s.ctl("Label1", i).back() == colours::red) red.push_back(i);
    return red;
}

class Panel {
public:
    explicit Panel(const std::string& startTime = "") { run(startTime.empty() ? "start" : "start " + startTime); }
    // Runs scenario lines; fails the test at the first failing one.
    void run(const std::string& lines) {
        ScenarioResult r = runner_.runText(lines);
        EXPECT_TRUE(r.ok) << "line " << r.line << ": " << r.message;
    }
    System& sys() { return *runner_.system(); }
    Screen& screen(int n) { return sys().screen(n); }
    std::string output() const { return out_.str(); }

private:
    std::ostringstream out_;
    ScenarioRunner runner_{out_};
};

}  // namespace pump::testing
