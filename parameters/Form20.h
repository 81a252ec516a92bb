#pragma once

#include "parameters/ArrowKeyMap.h"
#include "shell/Frame.h"

namespace pump {

// The clock-setting screen. It keeps a clock of its own in nine boxes (four year digits,
// month, day, hour, minute, second), filled from the system clock on its first showing
// and counted on by SetClockTimer, hidden or not. F6 stops this clock and the run
// screen's and selects the next field; F4 and F5 step it, and on the year F3 moves
// between its digits. F1 and F2 hand the six values to the run screen, start both clocks
// again and leave.
class Form20 : public FramedScreen {
public:
    static constexpr int kNumber = 20;
    explicit Form20(System& sys);

protected:
    void load() override;

private:
    void goHome();
    void goMenu();
    void moveYearCursor();
    void stepUp();
    void stepDown();
    void selectNext();
    void tick();

    void commitClock();
    bool editing() const;
    void step(int direction);

    int fieldStep = 0;  // the field the next F6 selects: 0 year, 1 month .. 5 second
    int selField = 0;   // the field F4 and F5 change
    int yearDigit = 0;  // the year cell under the cursor
    ArrowKeyMap yearKeys_;
};

}  // namespace pump
