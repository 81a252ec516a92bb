#pragma once
// The arrow key map of the password cells and the clock's year digits: F3 moves the
// cursor one cell right (from the last cell back to the first), F4 steps the digit under
// it up and F5 down. The screen calls it only while its edit mode is on, and adds what
// it does besides (masking, storing, the other clock fields).

#include "core/DigitEditor.h"
#include "core/Screen.h"

namespace pump {

class ArrowKeyMap {
public:
    // `cursor` is the screen's own cursor index into `field`.
    ArrowKeyMap(Screen& screen, DigitField field, int& cursor)
        : screen_(screen), field_(field), cursor_(cursor) {}

    // F3: the cell left turns Plain, the cell reached Highlight. Returns the cell reached.
    Control& moveRight();
    // F4 and F5 on the cell under the cursor; no colour changes. Return the digit now shown.
    int stepUp();
    int stepDown();

    Control& cell(int i) { return field_.cell(screen_, i); }
    Control& cursorCell() { return cell(cursor_); }
    int size() const { return field_.count; }

private:
    Screen& screen_;
    DigitField field_;
    int& cursor_;
};

}  // namespace pump
