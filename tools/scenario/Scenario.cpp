#include "tools/scenario/Scenario.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <limits>
#include <ostream>
#include <vector>

#include "core/Clock.h"
#include "core/PasswordSetting.h"
#include "core/TextFile.h"

namespace pump {

namespace {

// The helpers know nothing of line numbers: they throw from any depth, and runText adds the number
// where it catches. Because the function never returns, callers can go on as if their condition
// held, for example using a pointer right after its null check.
[[noreturn]] void fail(const std::string& message) { throw ScenarioError{message}; }

// Carriage return counts as blank here, so a line that ends in CR LF leaves no stray character on
// its last word. Once a first non-blank character is found, the search from the end must find one
// too, so `e` needs no check.
std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Splits off the first blank-separated word.
std::string takeWord(std::string& rest) {
    // Trimming first puts the word at position 0. With no blank left, `sp` is npos and substr
    // takes the whole string; an empty `rest` gives an empty word, which callers use to detect a
    // missing argument.
    rest = trim(rest);
    auto sp = rest.find_first_of(" \t");
    std::string w = rest.substr(0, sp);
    rest = sp == std::string::npos ? std::string() : trim(rest.substr(sp));
    return w;
}

bool hasCommand(std::string_view text) {
    for (std::string_view line : splitLines(text)) {
        // Blank and comment lines are recognised by the same test as in runLine; the two must stay
        // in step, or a file of comments alone could count as a passed scenario.
        const std::string t = trim(std::string(line));
        if (!t.empty() && t[0] != '#') return true;
    }
    return false;
}

// The press count gives TooLarge its own message; the other callers only compare with Ok.
enum class Number { Ok, Malformed, TooSmall, TooLarge };

// A whole decimal number, digits only after an optional '-', within lo..hi.
Number parseNumber(std::string_view s, long long lo, long long hi, long long& out) {
    const bool negative = !s.empty() && s[0] == '-';
    if (negative) s.remove_prefix(1);
    if (s.empty()) return Number::Malformed;
    // All characters are checked before any arithmetic, so a very long string with a letter at its
    // end is Malformed rather than TooLarge. A leading '+' is Malformed too, while leading zeros
    // are accepted. `out` is written only when the result is Ok.
    for (char c : s)
        if (c < '0' || c > '9') return Number::Malformed;
    // Far past every bound, and small enough that the next digit cannot overflow.
    constexpr unsigned long long kCap = 1'000'000'000'000'000'000ULL;
    unsigned long long magnitude = 0;
    for (char c : s) {
        magnitude = magnitude * 10 + unsigned(c - '0');
        if (magnitude > kCap) return negative ? Number::TooSmall : Number::TooLarge;
    }
    const long long v = negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
    if (v < lo) return Number::TooSmall;
    if (v > hi) return Number::TooLarge;
    out = v;
    return Number::Ok;
}

const std::string kScreenRange = "Form1 to Form" + std::to_string(kScreenCount);

// `command` names what needs the screen, for a message when there is none.
int parseScreen(const std::string& s, const std::string& command = {}) {
    if (s.empty() && !command.empty()) fail(command + " needs a screen (" + kScreenRange + ")");
    long long n = 0;
    if (s.rfind("Form", 0) != 0 || parseNumber(s.substr(4), 1, kScreenCount, n) != Number::Ok)
        fail("unknown screen " + quotedExcerpt(s) + " (" + kScreenRange + ")");
    return int(n);
}

// An expected interval or state variable: what an int holds, as the dump writes it.
long long parseValue(const std::string& v) {
    constexpr long long lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    long long n = 0;
    if (parseNumber(v, lo, hi, n) != Number::Ok)
        fail("bad number " + quotedExcerpt(v) + " (a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) + ")");
    return n;
}

std::string maxScale() {
    char text[16];
    std::snprintf(text, sizeof text, "%g", kMaxRenderScale);
    return text;
}

// A plain decimal, as in 2 or 1.5, above 0 and up to the largest scale.
double parseScale(const std::string& s) {
    const std::size_t point = s.find('.');
    const std::string whole = s.substr(0, point);
    const std::string fraction = point == std::string::npos ? std::string() : s.substr(point + 1);
    const auto digitsOnly = [](const std::string& d) { return d.find_first_not_of("0123456789") == std::string::npos; };
    double scale = 0;
    bool ok = !(whole.empty() && fraction.empty()) && digitsOnly(whole) && digitsOnly(fraction);
    if (ok) {
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), scale, std::chars_format::fixed);
        ok = ec == std::errc() && end == s.data() + s.size();
    }
    if (!ok || !(scale > 0 && scale <= kMaxRenderScale))
        fail("bad scale " + quotedExcerpt(s) + " (a number above 0 and up to " + maxScale() + ")");
    return scale;
}

// Why a path cannot be read as a scenario, or "" with its text in `text`. Pipes are
// read too, as in <(...).
std::string readScenario(const std::string& path, std::string& text) {
    TextFile f = readTextFile(path, kMaxScenarioBytes, true);
    switch (f.problem) {
    case TextFile::Problem::None: text = std::move(f.text); return {};
    case TextFile::Problem::CannotRead: return "cannot read the file (" + std::string(std::strerror(f.error)) + ")";
    case TextFile::Problem::Directory: return "a directory, not a scenario file";
    case TextFile::Problem::Device: return "a device, not a scenario file";
    case TextFile::Problem::NotAFile: return "not a file or a pipe";
    case TextFile::Problem::TooLarge:
        return "larger than " + std::to_string(kMaxScenarioBytes / (1024 * 1024)) + " MiB, too large for a scenario file";
    }
    return "cannot read the file";
}

std::string unquote(const std::string& v) {
    if (v.size() < 2 || v.front() != '"' || v.back() != '"') fail("bad text " + excerpt(v));
    std::string out;
    for (std::size_t i = 1; i + 1 < v.size(); ++i) {
        char c = v[i];
        if (c == '"') fail("unescaped quote in " + excerpt(v));
        if (c != '\\') { out += c; continue; }
        if (++i >= v.size() - 1) fail("bad escape in " + excerpt(v));
        switch (v[i]) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case 'r': out += '\r'; break;
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        default:
            fail("bad escape " + excerpt(v.substr(i - 1, 1 + std::max<std::size_t>(1, utf8Length(std::string_view(v).substr(i))))) +
                 " in " + excerpt(v));
        }
    }
    return out;
}

enum class Prop { Caption, Text, Fore, Back, Visible, Enabled, Interval };

struct PropInfo {
    const char* name;
    Prop prop;
};
// Read in both directions: expect() looks up a Prop by its name, and dump() looks up the name of a
// Prop. A property missing here would be dumped with an empty name.
constexpr PropInfo kProps[] = {{"caption", Prop::Caption}, {"text", Prop::Text},       {"fore", Prop::Fore},
                               {"back", Prop::Back},       {"visible", Prop::Visible}, {"enabled", Prop::Enabled},
                               {"interval", Prop::Interval}};

// Which properties each kind of control has, in dump order.
std::vector<Prop> propsOf(ControlKind k) {
    // expect() refuses a property that is not listed for the control's kind, and dump() writes
    // exactly the listed ones, so a change here alters both what can be checked and what is
    // dumped.
    switch (k) {
    case ControlKind::CommandButton: return {Prop::Caption, Prop::Back, Prop::Visible};
    case ControlKind::Label: return {Prop::Caption, Prop::Fore, Prop::Back, Prop::Visible};
    case ControlKind::TextBox: return {Prop::Text, Prop::Fore, Prop::Back, Prop::Visible};
    case ControlKind::Image: return {Prop::Visible};
    case ControlKind::Shape: return {Prop::Fore, Prop::Back, Prop::Visible};
    case ControlKind::Line: return {Prop::Fore, Prop::Visible};
    case ControlKind::Timer: return {Prop::Enabled, Prop::Interval};
    }
    return {};
}

std::string valueOf(const Control& c, Prop p) {
    switch (p) {
    // Caption and text are two names for the same string, caption(); propsOf() decides which of
    // the names a kind of control goes by.
    case Prop::Caption:
    case Prop::Text: return quoted(c.caption());
    case Prop::Fore: return c.fore().str();
    case Prop::Back: return c.back().str();
    case Prop::Visible: return c.visible() ? "true" : "false";
    case Prop::Enabled: return c.enabled() ? "true" : "false";
    case Prop::Interval: return std::to_string(c.interval());
    }
    return {};
}

// The expected value in the same canonical form valueOf() writes, checked for its type.
std::string canonical(Prop p, const std::string& v) {
    switch (p) {
    case Prop::Caption:
    case Prop::Text: return quoted(unquote(v));
    case Prop::Fore:
    case Prop::Back: {
        Colour c;
        if (!Colour::parse(v, c)) fail("bad colour " + excerpt(v) + " (use #RRGGBB, window or windowtext)");
        return c.str();
    }
    case Prop::Visible:
    case Prop::Enabled:
        if (v != "true" && v != "false") fail("expected true or false, not " + excerpt(v));
        return v;
    case Prop::Interval: return std::to_string(parseValue(v));
    }
    return v;
}

}  // namespace

// Escaping the line breaks keeps a value on one line, which dump() relies on because scenarios are
// read line by line. Bytes outside the listed cases, UTF-8 sequences included, pass through
// unchanged.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        default: out += c;
        }
    }
    return out + "\"";
}

// `out` is kept for the dump command and must outlive the runner. `render` may be empty; only a
// render line then fails.
ScenarioRunner::ScenarioRunner(std::ostream& out, Renderer render) : out_(out), render_(std::move(render)) {}
ScenarioRunner::~ScenarioRunner() = default;

ScenarioResult ScenarioRunner::runText(const std::string& text) {
    int number = 0;
    for (std::string_view view : splitLines(text)) {
        ++number;
        const std::string line(view);
        try {
            runLine(line);
        } catch (const ScenarioError& e) {
            // Already escaped: each piece of outside text went through excerpt().
            return {false, number, e.message};
        } catch (const std::exception& e) {
            return {false, number, printable(std::string("error: ") + e.what())};
        } catch (...) {
            return {false, number, "error: an exception of unknown type"};
        }
    }
    return {};
}

ScenarioResult ScenarioRunner::runFile(const std::string& path) {
    std::string text;
    const std::string why = readScenario(path, text);
    if (!why.empty()) return {false, 0, why};
    ScenarioResult r = runText(text);
    // A scenario that checks nothing must not pass.
    if (r.ok && !hasCommand(text)) return {false, 0, "no commands"};
    return r;
}

// Commands that touch the System call this first, so a scenario may leave out its start line and
// get the default time. The setting command does not call it, which lets settings be written
// before the System is constructed with them.
void ScenarioRunner::ensureStarted() {
    if (!sys_) start("");
}

void ScenarioRunner::start(const std::string& when) {
    LocalDateTime t;
    if (!when.empty() && !LocalDateTime::parse(when, t))
        fail("bad start time " + quotedExcerpt(when) + " (use YYYY-MM-DD HH:MM:SS)");
    sys_.reset();
    auto holder = std::make_shared<System*>(nullptr);
    auto clock = std::make_shared<FollowingClock>(t, [holder] { return *holder ? (*holder)->now() : 0; });
    sys_ = std::make_unique<System>(clock, settings_);
    *holder = sys_.get();
    sys_->start();
}

void ScenarioRunner::runLine(const std::string& raw) {
    std::string rest = trim(raw);
    if (rest.empty() || rest[0] == '#') return;
    std::string cmd = takeWord(rest);
    if (cmd == "start") {
        start(rest);
    } else if (cmd == "setting") {
        std::string what = takeWord(rest);
        if (what.empty()) fail("setting needs a name and a value (setting password VALUE)");
        if (what != "password") fail("unknown setting " + quotedExcerpt(what) + " (only password)");
        if (rest.empty()) fail("setting password needs a value");
        // Checked as the settings file's value is: a malformed one locks the pages.
        settings_.password = passwordFromValue(rest).password;
    } else if (cmd == "press") {
        const std::string key = takeWord(rest);
        if (key.empty()) fail("press needs a key (F1 to F6)");
        long long n = 0, times = 1;
        if (key.size() != 2 || key[0] != 'F' || parseNumber(key.substr(1), 1, 6, n) != Number::Ok)
            fail("unknown key " + quotedExcerpt(key) + " (F1 to F6)");
        if (!rest.empty()) {
            const std::string most = "x" + std::to_string(kMaxPressCount);
            const Number r = rest[0] == 'x' ? parseNumber(rest.substr(1), 1, kMaxPressCount, times) : Number::Malformed;
            if (r == Number::TooLarge) fail("count " + quotedExcerpt(rest) + " is too large (at most " + most + ")");
            if (r != Number::Ok) fail("bad count " + quotedExcerpt(rest) + " (use x1 to " + most + ")");
        }
        ensureStarted();
        for (long long i = 0; i < times; ++i) sys_->press(int(n));
    } else if (cmd == "wait") {
        const std::string amount = rest;
        if (amount.empty()) fail("wait needs a time (N followed by ms, s, min or h)");
        std::size_t i = 0;
        while (i < amount.size() && amount[i] >= '0' && amount[i] <= '9') ++i;
        if (i == 0) fail("bad wait " + quotedExcerpt(amount) + " (use N followed by ms, s, min or h)");
        const std::string unit = trim(amount.substr(i));
        long long unitMs;
        if (unit == "ms") unitMs = 1;
        else if (unit == "s") unitMs = 1000;
        else if (unit == "min") unitMs = 60000;
        else if (unit == "h") unitMs = 3600000;
        else fail("bad wait unit " + quotedExcerpt(unit) + " (use ms, s, min or h)");
        long long n = 0;
        if (parseNumber(amount.substr(0, i), 0, kMaxWaitMs / unitMs, n) != Number::Ok)
            fail("wait " + quotedExcerpt(amount) + " is too long (at most " + std::to_string(kMaxWaitMs / 3600000) + "h)");
        ensureStarted();
        sys_->advanceBy(n * unitMs);
    } else if (cmd == "expect") {
        if (rest.empty())
            fail("expect needs a target (screen FormN, created FormN, not created FormN, "
                 "FormN.Control.prop or FormN.variable)");
        ensureStarted();
        expect(rest);
    } else if (cmd == "dump") {
        ensureStarted();
        const int n = rest.empty() ? 0 : parseScreen(rest);
        const Screen* s = n ? sys_->peek(n) : sys_->visibleScreen();
        if (!s) fail("Form" + std::to_string(n) + " not created");
        out_ << dump(*s);
    } else if (cmd == "render") {
        std::string file = takeWord(rest);
        double scale = 1;
        if (!rest.empty()) {
            if (takeWord(rest) != "scale") fail("expected: render FILE.png [scale S]");
            scale = parseScale(rest);
        }
        if (file.empty()) fail("expected: render FILE.png [scale S]");
        ensureStarted();
        if (!render_) fail("rendering is not available here");
        std::string err = render_(*sys_, file, scale);
        if (!err.empty()) fail(err);
    } else {
        fail("unknown command " + quotedExcerpt(cmd));
    }
}

void ScenarioRunner::expect(const std::string& rest0) {
    std::string rest = rest0;
    std::string first = takeWord(rest);
    if (first == "screen") {
        int n = parseScreen(rest, "expect screen");
        int v = sys_->visibleNumber();
        if (v != n) fail("expected screen Form" + std::to_string(n) + ", got Form" + std::to_string(v));
        return;
    }
    if (first == "created" || first == "not") {
        bool wantCreated = first == "created";
        if (!wantCreated && takeWord(rest) != "created") fail("expected: expect not created FormN");
        int n = parseScreen(rest, wantCreated ? "expect created" : "expect not created");
        bool created = sys_->peek(n) != nullptr;
        if (created != wantCreated)
            fail(std::string("expected Form") + std::to_string(n) + (wantCreated ? " created" : " not created") +
                 ", got " + (created ? "created" : "not created"));
        return;
    }
    // FormN.Control.prop OP VALUE, or FormN.variable OP VALUE; the sign needs no blanks
    // around it, as no target holds one.
    const std::size_t eq = rest0.find('=');
    const std::size_t opAt = eq != std::string::npos && eq > 0 && rest0[eq - 1] == '!' ? eq - 1 : eq;
    const std::string target = trim(rest0.substr(0, opAt));
    if (eq == std::string::npos || target.find_first_of(" \t") != std::string::npos || target.empty())
        fail("expected = or != after " + excerpt(first));
    const std::string op = rest0.substr(opAt, eq + 1 - opAt);
    rest = trim(rest0.substr(eq + 1));
    if (rest.empty()) fail("expect " + excerpt(target) + " " + op + " needs a value");
    bool equal = op == "=";
    auto dot = target.find('.');
    if (dot == std::string::npos) fail("unknown expectation " + quotedExcerpt(target));
    int n = parseScreen(target.substr(0, dot));
    const Screen* s = sys_->peek(n);
    std::string path = target.substr(dot + 1);
    auto lastDot = path.rfind('.');
    std::string actual, wanted;
    if (lastDot == std::string::npos) {
        if (!s) fail("Form" + std::to_string(n) + " not created");
        const int* v = s->variable(path);
        if (!v) fail("Form" + std::to_string(n) + " has no control or variable " + excerpt(path));
        actual = std::to_string(*v);
        wanted = std::to_string(parseValue(rest));
    } else {
        std::string controlId = path.substr(0, lastDot);
        std::string propName = path.substr(lastDot + 1);
        const Prop* prop = nullptr;
        for (const auto& p : kProps)
            if (propName == p.name) prop = &p.prop;
        if (!prop) fail("unknown property " + quotedExcerpt(propName));
        if (!s) fail("Form" + std::to_string(n) + " not created");
        std::string name = controlId;
        int index = -1;
        auto open = controlId.find('(');
        if (open != std::string::npos) {
            long long i = 0;
            if (controlId.back() != ')' ||
                parseNumber(controlId.substr(open + 1, controlId.size() - open - 2), 0, kMaxControlIndex, i) !=
                    Number::Ok)
                fail("bad control " + quotedExcerpt(controlId) + " (index 0 to " + std::to_string(kMaxControlIndex) + ")");
            name = controlId.substr(0, open);
            index = int(i);
        }
        const Control* c = s->find(name, index);
        if (!c) fail("Form" + std::to_string(n) + " has no control " + excerpt(controlId));
        auto props = propsOf(c->kind());
        bool has = false;
        for (Prop p : props) has = has || p == *prop;
        if (!has) fail(excerpt(controlId) + " has no property " + propName);
        wanted = canonical(*prop, rest);
        actual = valueOf(*c, *prop);
    }
    if ((actual == wanted) == equal) return;
    // An expected text is outside text, cut as such; the screen's own is shown whole.
    const bool text = wanted.size() >= 2 && wanted.front() == '"';
    const std::string shown = text ? quotedExcerpt(unquote(rest)) : wanted;
    fail("expected " + excerpt(target) + (equal ? " = " : " != ") + shown + ", got " + actual);
}

// The lines hold for the state at the moment of the dump and can be pasted into a scenario as
// checks. Controls come first, in the screen's order, then the state variables.
std::string ScenarioRunner::dump(const Screen& s) {
    std::string out;
    for (const Control& c : s.controls()) {
        for (Prop p : propsOf(c.kind())) {
            const char* name = "";
            for (const auto& info : kProps)
                if (info.prop == p) name = info.name;
            out += "expect " + s.name() + "." + c.id() + "." + name + " = " + valueOf(c, p) + "\n";
        }
    }
    for (const auto& v : s.variables())
        out += "expect " + s.name() + "." + v.name + " = " + std::to_string(*v.value) + "\n";
    return out;
}

ScenarioFileResult runScenarioFile(const std::string& path, std::ostream& out, const ScenarioRunner::Renderer& render) {
    ScenarioResult r;
    // runText already catches what a line throws; this outer handler covers the rest, such as
    // running out of memory while the file is read, so that one file cannot end the whole run.
    try {
        ScenarioRunner runner(out, render);
        r = runner.runFile(path);
    } catch (const std::exception& e) {
        r = {false, 0, printable(std::string("error: ") + e.what())};
    } catch (...) {
        r = {false, 0, "error: an exception of unknown type"};
    }
    const std::string name = printable(path);
    if (r.ok) return {true, "ok " + name};
    return {false, "FAIL " + name + ":" + std::to_string(r.line) + ": " + r.message};
}

namespace {

constexpr const char* kUsageLine = "usage: pump-scenario [--] FILE.scn...\n";
constexpr const char* kHelp =
    "Runs scenario files on the display's core with virtual time and prints \"ok FILE\" or\n"
    "\"FAIL FILE:LINE: reason\" for each, then \"N passed, M failed\". The exit status is 0\n"
    "when every file passed, 1 when one failed, 2 for a wrong command line and 3 when the\n"
    "results could not be written.\n"
    "\n"
    "  -h, --help  print this help\n"
    "  --          end of the options: every argument after it is a file\n";

}  // namespace

int runScenarioTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    const ScenarioRunner::Renderer& render) {
    // Results that never reached their reader must not look like a pass.
    const auto written = [&](int status) {
        out.flush();
        if (out) return status;
        err << "pump-scenario: cannot write the results to standard output\n";
        return 3;
    };
    std::vector<std::string> files;
    bool options = true;
    for (const std::string& a : args) {
        if (options && a == "--") {
            options = false;
        } else if (options && (a == "-h" || a == "--help")) {
            out << kUsageLine << kHelp;
            return written(0);
        } else if (options && a.size() > 1 && a[0] == '-') {
            err << "pump-scenario: unknown option " << quotedExcerpt(a) << " (see --help)\n";
            return 2;
        } else {
            files.push_back(a);
        }
    }
    if (files.empty()) {
        err << kUsageLine;
        return 2;
    }
    int passed = 0, failed = 0;
    for (const std::string& file : files) {
        const ScenarioFileResult r = runScenarioFile(file, out, render);
        ++(r.ok ? passed : failed);
        out << r.line << "\n";
        out.flush();
    }
    out << passed << " passed, " << failed << " failed\n";
    return written(failed ? 1 : 0);
}

}  // namespace pump
