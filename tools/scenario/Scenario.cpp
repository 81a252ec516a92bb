#include "tools/scenario/Scenario.h"

#include <fstream>
#include <ostream>
#include <sstream>
#include <vector>

#include "core/Clock.h"

namespace pump {

namespace {

[[noreturn]] void fail(const std::string& message) { throw ScenarioError{message}; }

std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Splits off the first blank-separated word.
std::string takeWord(std::string& rest) {
    rest = trim(rest);
    auto sp = rest.find_first_of(" \t");
    std::string w = rest.substr(0, sp);
    rest = sp == std::string::npos ? std::string() : trim(rest.substr(sp));
    return w;
}

bool parseWhole(const std::string& s, long long& out) {
    if (s.empty()) return false;
    std::size_t i = s[0] == '-' ? 1 : 0;
    if (i == s.size()) return false;
    for (std::size_t j = i; j < s.size(); ++j)
        if (s[j] < '0' || s[j] > '9') return false;
    if (s.size() > 18) return false;
    out = std::stoll(s);
    return true;
}

int parseScreen(const std::string& s) {
    long long n = 0;
    if (s.rfind("Form", 0) != 0 || !parseWhole(s.substr(4), n) || n < 1 || n > kScreenCount)
        fail("unknown screen \"" + s + "\"");
    return int(n);
}

std::string unquote(const std::string& v) {
    if (v.size() < 2 || v.front() != '"' || v.back() != '"') fail("bad text " + v);
    std::string out;
    for (std::size_t i = 1; i + 1 < v.size(); ++i) {
        char c = v[i];
        if (c == '"') fail("unescaped quote in " + v);
        if (c != '\\') { out += c; continue; }
        if (++i >= v.size() - 1) fail("bad escape in " + v);
        switch (v[i]) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case 'r': out += '\r'; break;
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        default: fail(std::string("bad escape \\") + v[i] + " in " + v);
        }
    }
    return out;
}

enum class Prop { Caption, Text, Fore, Back, Visible, Enabled, Interval };

struct PropInfo {
    const char* name;
    Prop prop;
};
constexpr PropInfo kProps[] = {{"caption", Prop::Caption}, {"text", Prop::Text},       {"fore", Prop::Fore},
                               {"back", Prop::Back},       {"visible", Prop::Visible}, {"enabled", Prop::Enabled},
                               {"interval", Prop::Interval}};

// Which properties each kind of control has, in dump order.
std::vector<Prop> propsOf(ControlKind k) {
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
        if (!Colour::parse(v, c)) fail("bad colour " + v + " (use #RRGGBB, window or windowtext)");
        return c.str();
    }
    case Prop::Visible:
    case Prop::Enabled:
        if (v != "true" && v != "false") fail("expected true or false, not " + v);
        return v;
    case Prop::Interval: {
        long long n;
        if (!parseWhole(v, n)) fail("bad number " + v);
        return std::to_string(n);
    }
    }
    return v;
}

}  // namespace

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

ScenarioRunner::ScenarioRunner(std::ostream& out, Renderer render) : out_(out), render_(std::move(render)) {}
ScenarioRunner::~ScenarioRunner() = default;

ScenarioResult ScenarioRunner::runText(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        try {
            runLine(line);
        } catch (const ScenarioError& e) {
            return {false, number, e.message};
        } catch (const std::exception& e) {
            return {false, number, std::string("error: ") + e.what()};
        }
    }
    return {};
}

ScenarioResult ScenarioRunner::runFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {false, 0, "cannot read the file"};
    std::stringstream ss;
    ss << in.rdbuf();
    return runText(ss.str());
}

void ScenarioRunner::ensureStarted() {
    if (!sys_) start("");
}

void ScenarioRunner::start(const std::string& when) {
    LocalDateTime t;
    if (!when.empty() && !LocalDateTime::parse(when, t)) fail("bad start time \"" + when + "\"");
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
        if (what != "password" || rest.empty()) fail("unknown setting \"" + what + "\"");
        settings_.password = rest;
    } else if (cmd == "press") {
        std::string key = takeWord(rest);
        long long n = 0, times = 1;
        if (key.size() != 2 || key[0] != 'F' || !parseWhole(key.substr(1), n) || n < 1 || n > 6)
            fail("unknown key \"" + key + "\"");
        if (!rest.empty()) {
            if (rest[0] != 'x' || !parseWhole(rest.substr(1), times) || times < 1) fail("bad count \"" + rest + "\"");
        }
        ensureStarted();
        for (long long i = 0; i < times; ++i) sys_->press(int(n));
    } else if (cmd == "wait") {
        std::string amount = rest;
        std::size_t i = 0;
        while (i < amount.size() && amount[i] >= '0' && amount[i] <= '9') ++i;
        long long n = 0;
        if (!parseWhole(amount.substr(0, i), n)) fail("bad wait \"" + amount + "\"");
        std::string unit = trim(amount.substr(i));
        long long ms;
        if (unit == "ms") ms = n;
        else if (unit == "s") ms = n * 1000;
        else if (unit == "min") ms = n * 60000;
        else if (unit == "h") ms = n * 3600000;
        else fail("bad wait unit \"" + unit + "\" (use ms, s, min or h)");
        ensureStarted();
        sys_->advanceBy(ms);
    } else if (cmd == "expect") {
        ensureStarted();
        expect(rest);
    } else if (cmd == "dump") {
        ensureStarted();
        const Screen* s = rest.empty() ? sys_->visibleScreen() : sys_->peek(parseScreen(rest));
        if (!s) fail(rest + " not created");
        out_ << dump(*s);
    } else if (cmd == "render") {
        std::string file = takeWord(rest);
        double scale = 1;
        if (!rest.empty()) {
            if (takeWord(rest) != "scale") fail("expected: render FILE.png [scale S]");
            try {
                scale = std::stod(rest);
            } catch (...) {
                fail("bad scale \"" + rest + "\"");
            }
            if (!(scale > 0 && scale <= 8)) fail("bad scale \"" + rest + "\"");
        }
        if (file.empty()) fail("expected: render FILE.png [scale S]");
        ensureStarted();
        if (!render_) fail("rendering is not available here");
        std::string err = render_(*sys_, file, scale);
        if (!err.empty()) fail(err);
    } else {
        fail("unknown command \"" + cmd + "\"");
    }
}

void ScenarioRunner::expect(const std::string& rest0) {
    std::string rest = rest0;
    std::string first = takeWord(rest);
    if (first == "screen") {
        int n = parseScreen(rest);
        int v = sys_->visibleNumber();
        if (v != n) fail("expected screen Form" + std::to_string(n) + ", got Form" + std::to_string(v));
        return;
    }
    if (first == "created" || first == "not") {
        bool wantCreated = first == "created";
        if (!wantCreated && takeWord(rest) != "created") fail("expected: expect not created FormN");
        int n = parseScreen(rest);
        bool created = sys_->peek(n) != nullptr;
        if (created != wantCreated)
            fail(std::string("expected Form") + std::to_string(n) + (wantCreated ? " created" : " not created") +
                 ", got " + (created ? "created" : "not created"));
        return;
    }
    // FormN.Control.prop OP VALUE, or FormN.variable OP VALUE
    std::string target = first;
    std::string op = takeWord(rest);
    if (op != "=" && op != "!=") fail("expected = or != after " + target);
    if (rest.empty()) fail("missing value");
    bool equal = op == "=";
    auto dot = target.find('.');
    if (dot == std::string::npos) fail("unknown expectation \"" + target + "\"");
    int n = parseScreen(target.substr(0, dot));
    const Screen* s = sys_->peek(n);
    std::string path = target.substr(dot + 1);
    auto lastDot = path.rfind('.');
    std::string actual, wanted;
    if (lastDot == std::string::npos) {
        if (!s) fail("Form" + std::to_string(n) + " not created");
        const int* v = s->variable(path);
        if (!v) fail("Form" + std::to_string(n) + " has no control or variable " + path);
        long long w;
        if (!parseWhole(rest, w)) fail("bad number " + rest);
        actual = std::to_string(*v);
        wanted = std::to_string(w);
    } else {
        std::string controlId = path.substr(0, lastDot);
        std::string propName = path.substr(lastDot + 1);
        const Prop* prop = nullptr;
        for (const auto& p : kProps)
            if (propName == p.name) prop = &p.prop;
        if (!prop) fail("unknown property \"" + propName + "\"");
        if (!s) fail("Form" + std::to_string(n) + " not created");
        std::string name = controlId;
        int index = -1;
        auto open = controlId.find('(');
        if (open != std::string::npos) {
            long long i;
            if (controlId.back() != ')' || !parseWhole(controlId.substr(open + 1, controlId.size() - open - 2), i))
                fail("bad control " + controlId);
            name = controlId.substr(0, open);
            index = int(i);
        }
        const Control* c = s->find(name, index);
        if (!c) fail("Form" + std::to_string(n) + " has no control " + controlId);
        auto props = propsOf(c->kind());
        bool has = false;
        for (Prop p : props) has = has || p == *prop;
        if (!has) fail(controlId + " has no property " + propName);
        wanted = canonical(*prop, rest);
        actual = valueOf(*c, *prop);
    }
    if ((actual == wanted) != equal)
        fail("expected " + target + (equal ? " = " : " != ") + wanted + ", got " + actual);
}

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

}  // namespace pump
