// Seeded random walks over all 27 screens: presses and waits, the right password typed
// now and then, so that the parameter menu, the clock setting, the parameter pages, the
// tuning tables and the second visit to the setup pages are walked too, and now and then
// a restart. The invariants that hold everywhere are checked after each event, and each
// seed's walk has to show every screen, so that a walk that stops reaching one fails
// instead of leaving it unchecked. A broken invariant writes the events as a scenario
// file that replays it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "core/DigitEditor.h"
#include "core/FlagLabel.h"
#include "core/System.h"
#include "parameters/Form8.h"
#include "tools/scenario/Scenario.h"

namespace pump {
namespace {

// Each parameterised test passes its seed and its share of the events to soak, which drives the
// system directly and records every event as a scenario line. After each event, violation inspects
// the screens and returns text for the first broken rule, or an empty string if none is broken. It
// reaches the screens through peek and skips those that come back null, so a run can be checked
// before every screen exists. The first non-empty answer writes the recorded lines to a file and
// ends that test.
struct CellRun {
    int screen;
    const char* array;
    int count;
};

// The digit cells of every screen that has them.
constexpr CellRun kDigitCells[] = {
    {8, "Text1", 8},   {10, "Text1", 10}, {10, "Text3", 3},  {16, "Text1", 34}, {17, "Text1", 80},
    {18, "Text1", 40}, {19, "Text1", 80}, {20, "Text1", 4},  {21, "Text1", 40}, {22, "Text1", 80},
    {23, "Text1", 40}, {24, "Text1", 30}, {24, "Text2", 70}, {27, "Text1", 10},
};

std::string violation(const System& sys) {
    int visible = 0;
    for (int n = 1; n <= kScreenCount; ++n)
        if (const Screen* s = sys.peek(n); s && s->isVisible()) ++visible;
    if (visible != 1) return std::to_string(visible) + " screens visible";

    for (const CellRun& run : kDigitCells) {
        const Screen* s = sys.peek(run.screen);
        if (!s) continue;
        // A pass over the controls: looking each cell up by its id costs more than the
        // rest of the soak together once every screen exists.
        for (const Control& c : s->controls()) {
            if (c.index() < 0 || c.index() >= run.count || c.name() != run.array) continue;
            const std::string& t = c.caption();
            bool digit = t.size() == 1 && t[0] >= '0' && t[0] <= '9';
            if (!digit && !(run.screen == 8 && t == "*"))
                return s->name() + "." + c.id() + " holds \"" + t + "\"";
        }
    }

    for (int menu : {4, 25}) {
        const Screen* s = sys.peek(menu);
        if (!s || !s->isVisible()) continue;
        int red = 0;
        for (int i = 0; i < 6; ++i)
            if (const Control* item = s->find("Label1", i); item && item->back() == colours::red) ++red;
        if (red != 1) return s->name() + " shows " + std::to_string(red) + " red items";
        for (int i : {2, 3})
            if (const Control* item = s->find("Label1", i); item && item->back() != colours::grey)
                return s->name() + " item " + std::to_string(i) + " is not grey";
    }

    if (const Screen* run = sys.peek(3)) {
        struct Field {
            const char* name;
            int index, lo, hi;
        };
        const Field fields[] = {{"Label1", 0, 0, 59}, {"Label1", 1, 0, 59}, {"Label1", 2, 0, 23},
                                {"Label2", 0, 1, 31}, {"Label2", 1, 1, 12}};
        for (const Field& f : fields) {
            const Control* c = run->find(f.name, f.index);
            if (!c) continue;
            int v = numberOf(c->caption());
            if (v < f.lo || v > f.hi) return "clock field " + c->id() + " reads " + c->caption();
        }
        const Control* flag = run->find("Label20");
        const Control* blink = run->find("Timer2");
        if (flag && blink && flagOf(flag->fore()) != Flag::Neither &&
            (flagOf(flag->fore()) == Flag::Red) != blink->enabled())
            return std::string("ForcedPumpingFlag ") + flag->fore().str() + " while BlinkTimer is " +
                   (blink->enabled() ? "enabled" : "disabled");
    }
    return {};
}

// A whole number from the environment, or the fallback where it is not set; anything
// else is -1, so that a mistyped amount fails instead of soaking nothing.
long envCount(const char* name, long fallback) {
    const char* v = std::getenv(name);
    if (!v) return fallback;
    char* end = nullptr;
    errno = 0;
    const long n = std::strtol(v, &end, 10);
    // The first-character test rejects signs, leading spaces and an empty value, which strtol
    // would let through; "800k" fails because end stops at the k. errno was cleared above because
    // strtol sets it on overflow but never resets it.
    return *v >= '0' && *v <= '9' && *end == '\0' && errno == 0 && n <= 1000000000 ? n : -1;
}

constexpr int kPasswordScreen = Form8::kNumber;
constexpr int kPasswordCells = Form8::kCells;

// The next key on the way to typing `code` on the password screen, from whatever state
// its entry is in (a wrong code leaves the entry open with its digits): F6 opens an entry
// where none is open; then, cell by cell, F4 or F5, the shorter way round, until the cell
// under the cursor shows its digit of the code, and F3 on to the next; F6 compares once
// every cell has been seen right. Only the cell under the cursor shows its digit, so each
// is read when the cursor is on it. 0 where the screen does not show its entry state.
int passwordKey(const Screen& form8, const std::string& code, std::array<bool, kPasswordCells>& right) {
    const int* open = form8.variable("entryActive");
    const int* cursor = form8.variable("passwordCursor");
    if (!open || !cursor || *cursor < 0 || *cursor >= kPasswordCells) return 0;
    if (!*open) {
        right.fill(false);
        return 6;
    }
    const Control* cell = form8.find("Text1", *cursor);
    if (!cell) return 0;
    const std::string& t = cell->caption();
    if (t.size() != 1 || t[0] < '0' || t[0] > '9') return 3;  // not readable here: on to the next
    const int up = (code[std::size_t(*cursor)] - t[0] + 10) % 10;
    if (up != 0) return up <= 5 ? 4 : 5;
    right[std::size_t(*cursor)] = true;
    return std::all_of(right.begin(), right.end(), [](bool r) { return r; }) ? 6 : 3;
}

// A key as a user presses it: mostly one the screen answers to, now and then any. F1
// and F2, home and back on most screens, come an eighth as often as the other keys, so
// that the walk goes deep into the pages before it turns back; pressed as often as the
// others, they keep it near the run screen and the menus.
int randomKey(const Screen& screen, std::mt19937& rng) {
    std::array<unsigned, 6> weight{};
    unsigned total = 0;
    for (int k = 1; k <= 6; ++k)
        total += weight[std::size_t(k - 1)] = !screen.hasKeyHandler(k) ? 0 : k <= 2 ? 1 : 8;
    if (total == 0 || rng() % 8 == 0) return int(rng() % 6) + 1;
    unsigned r = rng() % total;
    int key = 1;
    while (r >= weight[std::size_t(key - 1)]) r -= weight[std::size_t(key++ - 1)];
    return key;
}

void soak(unsigned seed, long events) {
    std::mt19937 rng(seed);
    std::ostringstream script;
    script << "# soak seed " << seed << "\n";
    std::ostringstream out;
    ScenarioRunner runner(out);
    System* sys = nullptr;
    std::array<bool, kScreenCount + 1> shown{};
    // At the start and on each restart. The boot message shows only for the second
    // before the boot's second tick, which most waits pass in one step, so each tick
    // notes the screen it finds too.
    const auto boot = [&] {
        runner.runLine("start");
        sys = runner.system();
        sys->setTickObserver(
            [&](const Control&, std::int64_t) { shown[std::size_t(sys->visibleNumber())] = true; });
    };
    boot();
    script << "start\n";
    shown[std::size_t(sys->visibleNumber())] = true;

    // Now and then the walk types the right code on the password screen, as a user does,
    // so that the parameter menu and the second visit to the setup pages open and the
    // screens behind them get random keys too. The code is typed with presses like any
    // other, so the replay script holds them. Everything else the screen gets is random,
    // wrong codes included. A typing that has not left the screen after more presses than
    // any code needs gives up.
    const std::string code = sys->settings().password;
    ASSERT_EQ(code.size(), std::size_t(kPasswordCells)) << "the soak types an eight-digit password";
    constexpr int kTypeOdds = 2;  // per event with the password screen visible
    constexpr int kMaxTypingPresses = 2 + kPasswordCells * 6;
    std::array<bool, kPasswordCells> right{};
    int typing = 0;  // presses left to type the code; 0 while not typing
    // Now and then the display is switched off and on: the boot screens come again, and a
    // setup the walk has turned odd (both anti-tipping rows off, which withdraws their
    // menu item) starts afresh.
    constexpr unsigned kRestartOdds = 10000;  // per event

    std::uniform_real_distribution<double> logWait(0.0, std::log(600000.0));
    for (long e = 0; e < events; ++e) {
        if (sys->visibleNumber() != kPasswordScreen)
            typing = 0;
        else if (!typing && rng() % kTypeOdds == 0) {
            typing = kMaxTypingPresses;
            right.fill(false);
        }
        int key = 0;
        if (typing) {
            --typing;
            key = passwordKey(*sys->visibleScreen(), code, right);
            if (!key) FAIL() << "seed " << seed << ": Form8 shows no entry state, so no code can be typed";
        }
        std::string line;
        if (!key && rng() % kRestartOdds == 0) {
            line = "start";
            boot();
        } else if (!key && rng() % 4 == 0) {
            auto ms = long(std::exp(logWait(rng)));  // 1 ms to 10 min, most of them short
            line = "wait " + std::to_string(ms) + "ms";
            sys->advanceBy(ms);
        } else {
            if (!key) key = randomKey(*sys->visibleScreen(), rng);
            line = "press F" + std::to_string(key);
            sys->press(key);
        }
        script << line << "\n";
        shown[std::size_t(sys->visibleNumber())] = true;
        std::string broken = violation(*sys);
        if (!broken.empty()) {
            std::string file = "soak-failure-" + std::to_string(seed) + ".scn";
            std::ofstream(file) << script.str() << "# broken after event " << e + 1 << ": " << broken << "\n";
            FAIL() << "seed " << seed << ", event " << e + 1 << " (" << line << "): " << broken
                   << "; the events are in " << file;
        }
    }

    // A walk that stops reaching a screen stops testing it, so every run has to show all
    // of them. Of a thousand seeds tried, half showed all 27 within 4 300 events, 99 in
    // 100 within 13 000 and the slowest within 21 000; CI gives each seed 80 000
    // (sanitizer build) or 100 000. A much smaller PUMP_SOAK_EVENTS fails here too, naming
    // the screens it never showed: such a run has not soaked them, and passing would say
    // it had.
    std::string missing;
    for (int n = 1; n <= kScreenCount; ++n)
        if (!shown[std::size_t(n)]) missing += " Form" + std::to_string(n);
    EXPECT_TRUE(missing.empty()) << "seed " << seed << " never showed" << missing << " in " << events
                                 << " events (walks have needed up to some 21 000 to show all 27)";
}

// One test per seed, so that the seeds run side by side. PUMP_SOAK_EVENTS is the total
// over all of them.
constexpr unsigned kSeeds = 8;

class Soak : public ::testing::TestWithParam<unsigned> {};

TEST_P(Soak, RandomPressesAndWaitsKeepTheInvariants) {
    const long total = envCount("PUMP_SOAK_EVENTS", 800000);
    const long base = envCount("PUMP_SOAK_SEED", 20261226);
    // Checked before the division below, since a total under 8 would give each seed zero events.
    ASSERT_GE(total, long(kSeeds)) << "PUMP_SOAK_EVENTS must be a whole number of at least " << kSeeds;
    ASSERT_GE(base, 0) << "PUMP_SOAK_SEED must be a whole number";
    const unsigned seed = unsigned(base) + GetParam();
    SCOPED_TRACE("seed " + std::to_string(seed));
    // The division drops any remainder: 800000 gives 100000 events per seed, and 801 gives 100.
    soak(seed, total / long(kSeeds));
}

// Range leaves out its end, so the parameters are 0 to 7; the test names show this offset, not the
// seed after the base is added.
INSTANTIATE_TEST_SUITE_P(Seeds, Soak, ::testing::Range(0u, kSeeds),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

}  // namespace
}  // namespace pump
