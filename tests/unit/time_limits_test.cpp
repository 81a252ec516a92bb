// Time at the ends of its range: the system, the scheduler and the clock refuse to go
// past the largest time or the calendar instead of wrapping round.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

#include "core/Clock.h"
#include "core/System.h"

namespace pump {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

std::shared_ptr<FollowingClock> stoppedClock() {
    return std::make_shared<FollowingClock>(LocalDateTime{}, [] { return 0; });
}

TEST(TimeLimits, AdvancingPastTheLargestTimeThrowsAndKeepsTheTime) {
    System sys{stoppedClock()};  // not started: no timers to fire on the way
    sys.advanceBy(kMax - 10);
    EXPECT_THROW(sys.advanceBy(11), std::overflow_error);
    EXPECT_EQ(sys.now(), kMax - 10);
    sys.advanceBy(10);
    EXPECT_EQ(sys.now(), kMax);
    try {
        sys.advanceBy(kMax);
        ADD_FAILURE() << "no exception";
    } catch (const std::overflow_error& e) {
        EXPECT_STREQ(e.what(), "cannot advance the time by 9223372036854775807 ms from 9223372036854775807 ms: "
                               "past the largest time");
    }
    EXPECT_EQ(sys.now(), kMax);
    // Backwards is no step at all, however far.
    sys.advanceBy(kMin + 1);
    EXPECT_EQ(sys.now(), kMax);
}

// A timer whose next tick would fall past the largest time has no next tick: the last
// one that fits fires, and advancing to the very end then stops.
TEST(TimeLimits, ATickPastTheLargestTimeNeverComes) {
    System sys{stoppedClock()};
    Scheduler sched;
    Screen screen{sys, 1, {timer("Timer1", 1000, false)}};
    Control& t = screen.ctl("Timer1");
    sched.add(t);
    sched.advanceTo(kMax - 1500);
    t.setEnabled(true);
    sched.restart(t);
    std::vector<std::int64_t> fired;
    sched.setTickObserver([&](const Control&, std::int64_t due) {
        fired.push_back(due);
        // A due time wrapped round would fire for ever; stop it here.
        if (fired.size() > 3) throw std::runtime_error("ticks go on past the largest time");
    });
    EXPECT_EQ(sched.nextDue(), kMax - 500);
    EXPECT_NO_THROW(sched.advanceTo(kMax));
    EXPECT_EQ(fired, std::vector<std::int64_t>{kMax - 500});
    EXPECT_EQ(sched.nextDue(), std::nullopt);
    EXPECT_EQ(sched.now(), kMax);
}

TEST(TimeLimits, TheClockStopsAtTheEndsOfTheCalendar) {
    const LocalDateTime start;  // 2026-03-05 09:04:07
    struct Case {
        std::int64_t seconds;
        LocalDateTime expected;
    };
    const Case within[] = {
        {0, {2026, 3, 5, 9, 4, 7}},
        {-32647, {2026, 3, 5, 0, 0, 0}},
        {-32648, {2026, 3, 4, 23, 59, 59}},
        {86400 * 365 - 1, {2027, 3, 5, 9, 4, 6}},
        {-86400 * 366 - 1, {2025, 3, 4, 9, 4, 6}},
    };
    for (const Case& c : within) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(start.plusSeconds(c.seconds), c.expected);
    }
    const LocalDateTime lastSecond{32767, 12, 31, 23, 59, 59};
    const LocalDateTime firstSecond{-32767, 1, 1, 0, 0, 0};
    EXPECT_EQ(lastSecond.plusSeconds(-1), (LocalDateTime{32767, 12, 31, 23, 59, 58}));
    EXPECT_EQ(firstSecond.plusSeconds(1), (LocalDateTime{-32767, 1, 1, 0, 0, 1}));
    for (auto [from, seconds] : {std::pair{lastSecond, std::int64_t(1)}, {firstSecond, std::int64_t(-1)},
                                 {start, kMax}, {start, kMin}, {lastSecond, kMax}, {firstSecond, kMin}}) {
        SCOPED_TRACE(seconds);
        try {
            from.plusSeconds(seconds);
            ADD_FAILURE() << "no exception";
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "the date would fall outside the years -32767 to 32767");
        }
    }
    // The following clock reads through the same check, at any elapsed count.
    EXPECT_THROW(FollowingClock(start, [] { return kMax; }).now(), std::out_of_range);
    EXPECT_THROW(FollowingClock(start, [] { return kMin; }).now(), std::out_of_range);
    EXPECT_EQ(FollowingClock(start, [] { return std::int64_t(1999); }).now(), (LocalDateTime{2026, 3, 5, 9, 4, 8}));
}

}  // namespace
}  // namespace pump
