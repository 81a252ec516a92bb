#pragma once
// The whole display: the 27 screens, which one is visible, the timers and the clock.
// Screens are created on first use, their load step running exactly once before that
// use takes effect, and are never destroyed.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Clock.h"
#include "core/PasswordSetting.h"
#include "core/Scheduler.h"
#include "core/Screen.h"

namespace pump {

struct Settings {
    // The parameter password, eight decimal digits; anything else opens nothing.
    std::string password = kDefaultPassword;
};

constexpr int kScreenCount = 27;

class System {
public:
    explicit System(std::shared_ptr<const SystemClock> clock, Settings settings = {});
    ~System();
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    // Creates and shows Form1; its timer counts from now.
    void start();
    // A click on soft key 1..6 of the visible screen.
    void press(int key);
    // Advances time to t (ms since the start), firing every due tick in order.
    void advanceTo(std::int64_t t);
    // The same by a span; throws std::overflow_error where now + ms leaves the time line.
    void advanceBy(std::int64_t ms);
    std::int64_t now() const { return scheduler_.now(); }
    std::optional<std::int64_t> nextDue() const { return scheduler_.nextDue(); }
    void setTickObserver(Scheduler::TickObserver o) { scheduler_.setTickObserver(std::move(o)); }

    // The screen numbered n, created (and loaded) if this is its first use.
    Screen& screen(int n);
    template <class T>
    T& form() { return static_cast<T&>(screen(T::kNumber)); }
    // The screen if it exists; never creates one.
    Screen* peek(int n) const;
    Screen* visibleScreen() const { return visible_ ? peek(visible_) : nullptr; }
    int visibleNumber() const { return visible_; }

    // Hides the visible screen and shows screen n.
    void goTo(int n);

    const SystemClock& clock() const { return *clock_; }
    const Settings& settings() const { return settings_; }
    // Grows on every change of anything shown, so a painter knows when to repaint.
    std::uint64_t revision() const { return revision_; }
    // The controls of the visible screen changed since the last call, for painting only
    // what changed; a null entry stands for too many to list.
    std::vector<const Control*> takeChanged() { return std::exchange(changed_, {}); }

private:
    friend class Screen;
    void controlChanged(Control& c, bool timing);

    std::shared_ptr<const SystemClock> clock_;
    Settings settings_;
    Scheduler scheduler_;
    std::array<std::unique_ptr<Screen>, kScreenCount + 1> screens_;
    int visible_ = 0;
    std::uint64_t revision_ = 0;
    std::vector<const Control*> changed_;
};

// Defined with the screens: constructs screen n (1..27).
std::unique_ptr<Screen> createScreen(System& sys, int n);

}  // namespace pump
