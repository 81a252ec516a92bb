#pragma once
// The scenario language: scripted presses, waits and expectations run on the core with
// virtual time. One command a line (a line ends at LF, CRLF or a lone CR; a leading
// UTF-8 BOM is skipped); blank lines and lines starting with # are skipped.
//
//   start [YYYY-MM-DD HH:MM:SS]        setting password VALUE
//   press Fn [xK]                      wait N(ms|s|min|h)
//   expect screen FormN                expect created FormN / expect not created FormN
//   expect FormN.Control.prop = VALUE  (or !=; prop: caption text fore back visible enabled interval)
//   expect FormN.variable = N          (a screen's state variable)
//   dump [FormN]                       render FILE.png [scale S]
//
// Every number is whole and within its bounds below, which keep each command within a
// few seconds even on the sanitizer build; a file without a command fails.

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/System.h"
#include "core/TextFile.h"  // printable()

namespace pump {

// The bounds of the language's numbers and files.
inline constexpr long long kMaxPressCount = 10000;               // press Fn x10000
inline constexpr std::int64_t kMaxWaitMs = 100LL * 3600 * 1000;  // wait 100h
inline constexpr double kMaxRenderScale = 8;                     // render FILE.png scale 8
inline constexpr int kMaxControlIndex = 999;                     // FormN.Label1(999).caption
inline constexpr std::size_t kMaxScenarioBytes = 1024 * 1024;    // 1 MiB

struct ScenarioResult {
    bool ok = true;
    int line = 0;         // of the failure
    std::string message;  // "expected …, got …" or what was wrong with the line
};

class ScenarioRunner {
public:
    // Writes the visible screen of `sys` to a PNG file; returns "" or an error text, with
    // any outside text in it already escaped (as quotedExcerpt() does).
    using Renderer = std::function<std::string(const System& sys, const std::string& file, double scale)>;

    explicit ScenarioRunner(std::ostream& out, Renderer render = {});
    ~ScenarioRunner();

    ScenarioResult runText(const std::string& text);
    // Fails at line 0 where the path cannot be read as a scenario file, or where the
    // file holds no command at all.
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

// One file on a fresh runner, as the tool reports it: "ok FILE" or "FAIL FILE:LINE: reason",
// with the name's control bytes escaped. Nothing it runs into escapes as an exception.
struct ScenarioFileResult {
    bool ok = false;
    std::string line;
};
ScenarioFileResult runScenarioFile(const std::string& path, std::ostream& out,
                                   const ScenarioRunner::Renderer& render = {});

// The pump-scenario command line (the arguments after the program's name): every file's
// line and the totals on `out`, a wrong command line on `err`. Returns the exit status:
// 0 all passed (or --help), 1 some failed, 2 a wrong command line, 3 the results could not
// be written to `out`.
int runScenarioTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    const ScenarioRunner::Renderer& render = {});

}  // namespace pump
