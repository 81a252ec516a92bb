#pragma once
// The one window of the simulator: paints the visible screen of the core, turns clicks on
// the six soft keys into presses, and advances the core's timers with the monotonic clock.

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

#include "core/System.h"

namespace pump {

class SoftKeyButton : public QAbstractButton {
public:
    using QAbstractButton::QAbstractButton;

protected:
    void paintEvent(QPaintEvent*) override;
};

class MainWindow : public QWidget {
public:
    // The system clock is the machine's local time unless a test passes its own.
    explicit MainWindow(std::shared_ptr<const SystemClock> clock = std::make_shared<RealClock>(),
                        Settings settings = {});
    void start();
    System& system() { return *sys_; }
    // The monotonic clock that drives the timers, started by start().
    const QElapsedTimer& monotonic() const { return monotonic_; }
    // Runs every timer tick due by now, then arms the wake-up for the next one.
    void catchUp();
    // What a click on soft key 1..6 does.
    void press(int key);
    // Called after every paint of the window (for measurements).
    void setPaintObserver(std::function<void()> o) { paintObserver_ = std::move(o); }

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override {}

private:
    void refresh();

    std::unique_ptr<System> sys_;
    std::array<SoftKeyButton*, 6> keys_{};
    QElapsedTimer monotonic_;
    QTimer wake_;
    std::uint64_t paintedRevision_ = ~0ull;
    int placedScreen_ = 0;
    std::function<void()> paintObserver_;
};

}  // namespace pump
