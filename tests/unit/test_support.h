#pragma once
// A system on virtual time with a fixed start, driven with the scenario verbs.

#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "tools/scenario/Scenario.h"

namespace pump::testing {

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
