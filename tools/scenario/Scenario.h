#pragma once
// The scenario language: scripted presses, waits and expectations run on the core with
// virtual time. One command a line; blank lines and lines starting with # are skipped.
//
//   start [YYYY-MM-DD HH:MM:SS]        setting password VALUE
//   press Fn [xK]                      wait N(ms|s|min|h)
//   expect screen FormN                expect created FormN / expect not created FormN
//   expect FormN.Control.prop = VALUE  (or !=; prop: caption text fore back visible enabled interval)
//   expect FormN.variable = N          (a screen's state variable)
//   dump [FormN]                       render FILE.png [scale S]

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "core/System.h"

namespace pump {

struct ScenarioResult {
    bool ok = true;
    int line = 0;         // of the failure
    std::string message;  // "expected …, got …" or what was wrong with the line
};

class ScenarioRunner {
public:
    // Writes the visible screen of `sys` to a PNG file; returns an error text or "".
    using Renderer = std::function<std::string(const System& sys, const std::string& file, double scale)>;

    explicit ScenarioRunner(std::ostream& out, Renderer render = {});
    ~ScenarioRunner();

    ScenarioResult runText(const std::string& text);
    ScenarioResult runFile(const std::string& path);
    // Runs one command; throws ScenarioError on failure.
    void runLine(const std::string& line);

    // The system of the last start (null before any).
    System* system() { return sys_.get(); }
    // The dump lines of one screen, in the expect form.
    static std::string dump(const Screen& s);

private:
    void ensureStarted();
    void start(const std::string& when);
    void expect(const std::string& rest);

    std::ostream& out_;
    Renderer render_;
    Settings settings_;
    std::unique_ptr<System> sys_;
};

struct ScenarioError {
    std::string message;
};

// Formats a text in the scenario's quoted form, with \" \\ \r \n \t escapes.
std::string quoted(const std::string& text);

}  // namespace pump
