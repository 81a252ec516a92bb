/*
 * Keeps the timers on one time line and hands each due tick to the screen that owns the timer. Due
 * times are worked out afresh from the base, tick count and interval held in each control, so no
 * queue has to be kept in step. Timers are held by pointer, so a control must not move or die once
 * added.
 */
#include "core/Scheduler.h"

#include "core/Control.h"
#include "core/Screen.h"

namespace pump {

void Scheduler::add(Control& timer) {
    restart(timer);
    timers_.push_back(&timer);
}

void Scheduler::restart(Control& timer) {
    timer.timerBase = now_;
    timer.timerTicks = 0;
}

// A tick that would fall past the largest time never comes: it has no due time.
std::optional<std::int64_t> Scheduler::dueOf(const Control& timer) {
    if (!timer.enabled() || timer.interval() <= 0) return std::nullopt;
    // A timer restarted at 1200 with interval 500 and two ticks counted is next due at 1200 + 3 *
    // 500 = 2700.
    std::int64_t k = 0, offset = 0, due = 0;
    if (__builtin_add_overflow(timer.timerTicks, 1, &k) ||
        __builtin_mul_overflow(k, std::int64_t(timer.interval()), &offset) ||
        __builtin_add_overflow(timer.timerBase, offset, &due))
        return std::nullopt;
    return due;
}

std::optional<std::int64_t> Scheduler::nextDue() const {
    std::optional<std::int64_t> best;
    for (const Control* t : timers_) {
        auto due = dueOf(*t);
        if (due && (!best || *due < *best)) best = due;
    }
    return best;
}

void Scheduler::advanceTo(std::int64_t t) {
    for (;;) {
        Control* next = nullptr;
        std::int64_t nextDue = 0;
        // Index loop: a handler may create screens, which adds timers.
        for (std::size_t i = 0; i < timers_.size(); ++i) {
            auto due = dueOf(*timers_[i]);
            if (due && *due <= t && (!next || *due < nextDue)) {
                next = timers_[i];
                nextDue = *due;
            }
        }
        if (!next) break;
        if (nextDue > now_) now_ = nextDue;
        // Counted before the handler runs: if the handler restarts its own timer, the count must
        // stay at 0 afterwards, or the first new tick would be skipped.
        ++next->timerTicks;
        if (observer_) observer_(*next, nextDue);
        next->owner()->tick(*next);
    }
    if (t > now_) now_ = t;
}

}  // namespace pump
