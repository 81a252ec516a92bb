/*
 * Creates screens on demand, switches between them and records changes for the painter. goTo()
 * fetches its target through screen(), so showing a screen may first build and load it.
 * controlChanged() raises the revision on each call but lists only controls of a visible screen,
 * timers excepted.
 */
#include "core/System.h"

#include <stdexcept>

namespace pump {

System::System(std::shared_ptr<const SystemClock> clock, Settings settings)
    : clock_(std::move(clock)), settings_(std::move(settings)) {}

System::~System() = default;

void System::start() { goTo(1); }

void System::press(int key) {
    if (Screen* s = visibleScreen()) s->press(key);
}

void System::advanceTo(std::int64_t t) { scheduler_.advanceTo(t); }

void System::advanceBy(std::int64_t ms) {
    std::int64_t t = 0;
    if (__builtin_add_overflow(now(), ms, &t))
        throw std::overflow_error("cannot advance the time by " + std::to_string(ms) + " ms from " +
                                  std::to_string(now()) + " ms: past the largest time");
    advanceTo(t);
}

Screen& System::screen(int n) {
    if (n < 1 || n > kScreenCount) throw std::out_of_range("no screen Form" + std::to_string(n));
    auto& slot = screens_[std::size_t(n)];
    if (!slot) {
        slot = createScreen(*this, n);
        for (Control& c : slot->controls())
            if (c.kind() == ControlKind::Timer) scheduler_.add(c);
        ++revision_;
        // Runs after the slot is filled, so a load step that asks for this screen again gets it
        // instead of building another.
        slot->load();
    }
    return *slot;
}

Screen* System::peek(int n) const {
    if (n < 1 || n > kScreenCount) return nullptr;
    return screens_[std::size_t(n)].get();
}

void System::goTo(int n) {
    // Fetched first, so a bad number throws while the current screen is still shown.
    Screen& target = screen(n);
    if (Screen* current = visibleScreen()) current->visible_ = false;
    target.visible_ = true;
    visible_ = n;
    ++revision_;
}

void System::controlChanged(Control& c, bool timing) {
    if (timing) scheduler_.restart(c);
    ++revision_;
    // Past a few hundred changes nobody is taking them: a null entry then means "everything".
    if (c.kind() == ControlKind::Timer || !c.owner() || !c.owner()->isVisible()) return;
    // Only a repeat of the latest entry is dropped, so changes to A, B, A give three entries.
    // After 512 entries one null is added, then nothing more until takeChanged() empties the list.
    if (!changed_.empty() && (changed_.back() == &c || changed_.back() == nullptr)) return;
    changed_.push_back(changed_.size() < 512 ? &c : nullptr);
}

}  // namespace pump
