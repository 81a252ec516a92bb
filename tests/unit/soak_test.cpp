// Seeded random presses and waits on every screen reachable, with the invariants that
// hold everywhere checked after each event. A failure writes the events as a scenario
// file that replays it.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "core/DigitEditor.h"
#include "core/FlagLabel.h"
#include "core/System.h"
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
    // No visible screen is as much a failure as two.
    if (visible != 1) return std::to_string(visible) + " screens visible";

    for (const CellRun& run : kDigitCells) {
        const Screen* s = sys.peek(run.screen);
        if (!s) continue;
        for (int i = 0; i < run.count; ++i) {
            const Control* c = s->find(run.array, i);
            if (!c) continue;
            const std::string& t = c->caption();
            // The size is tested first, so an empty caption or "10" fails; only screen 8 may also
            // hold "*".
            bool digit = t.size() == 1 && t[0] >= '0' && t[0] <= '9';
            if (!digit && !(run.screen == 8 && t == "*"))
                return s->name() + "." + c->id() + " holds \"" + t + "\"";
        }
    }

    for (int menu : {4, 25}) {
        const Screen* s = sys.peek(menu);
        // The menu colours are checked only while the menu is showing, unlike the digit cells,
        // which are checked on hidden screens too.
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
        // Each field is bounded on its own, so a day of 31 beside month 2 passes.
        for (const Field& f : fields) {
            const Control* c = run->find(f.name, f.index);
            if (!c) continue;
            int v = numberOf(c->caption());
            if (v < f.lo || v > f.hi) return "clock field " + c->id() + " reads " + c->caption();
        }
        const Control* flag = run->find("Label20");
        const Control* blink = run->find("Timer2");
        // A red flag needs the timer enabled and the other flag colour needs it disabled; a colour
        // that reads as Neither is not checked.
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

void soak(unsigned seed, long events) {
    std::mt19937 rng(seed);
    std::ostringstream script;
    script << "# soak seed " << seed << "\nstart\n";
    std::ostringstream out;
    ScenarioRunner runner(out);
    runner.runLine("start");
    System& sys = *runner.system();
    // Drawing the logarithm evenly puts about half the waits below 775 ms, the square root of
    // 600000.
    std::uniform_real_distribution<double> logWait(0.0, std::log(600000.0));
    for (long e = 0; e < events; ++e) {
        std::string line;
        // Every choice draws from the same generator, so an added or removed draw changes all
        // later events of a seed.
        if (rng() % 4 == 0) {
            auto ms = long(std::exp(logWait(rng)));  // 1 ms to 10 min, most of them short
            line = "wait " + std::to_string(ms) + "ms";
            sys.advanceBy(ms);
        } else {
            int key = int(rng() % 6) + 1;
            line = "press F" + std::to_string(key);
            sys.press(key);
        }
        // Recorded before the check, so the saved file includes the event that broke the rule.
        script << line << "\n";
        std::string broken = violation(sys);
        if (!broken.empty()) {
            std::string file = "soak-failure-" + std::to_string(seed) + ".scn";
            // The temporary stream closes at the end of this statement, so the file is complete
            // before FAIL returns from soak.
            std::ofstream(file) << script.str() << "# broken after event " << e + 1 << ": " << broken << "\n";
            FAIL() << "seed " << seed << ", event " << e + 1 << " (" << line << "): " << broken
                   << "; the events are in " << file;
        }
    }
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
