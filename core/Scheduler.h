#pragma once
// The timers of every created screen on one time line. Time is a count of milliseconds
// that only the owner advances: virtual in tests, the monotonic clock in the program.
// A timer's k-th tick falls at (when it was last enabled or its interval last set) +
// k * interval, so a tick handled late does not delay the ones after it. A tick that
// would fall past the largest time is never due.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace pump {

class Control;

class Scheduler {
public:
    std::int64_t now() const { return now_; }
    void add(Control& timer);
    void restart(Control& timer);
    std::optional<std::int64_t> nextDue() const;
    // Fires every tick due up to t, in order of due time (ties in order of creation);
    // each handler runs to its end before the next tick.
    void advanceTo(std::int64_t t);
    // Told of every tick just before its handler runs, with the tick's due time.
    using TickObserver = std::function<void(const Control& timer, std::int64_t due)>;
    void setTickObserver(TickObserver o) { observer_ = std::move(o); }

private:
    static std::optional<std::int64_t> dueOf(const Control& timer);
    std::vector<Control*> timers_;
    std::int64_t now_ = 0;
    TickObserver observer_;
};

}  // namespace pump
