/*
 * Turns arrow keys into cursor moves and digit steps on a row of cells, reading each new digit
 * back from the cell's caption.
 */
#include "parameters/ArrowKeyMap.h"

namespace pump {

Control& ArrowKeyMap::moveRight() {
    // With 8 cells, cursor 7 gives 8 >= 8 and wraps to 0.
    const int to = cursor_ + 1 >= field_.count ? 0 : cursor_ + 1;
    Control& reached = cell(to);
    DigitEditor::moveCursor(cursorCell(), reached, Highlight, cursor_, to);
    return reached;
}

int ArrowKeyMap::stepUp() {
    Control& c = cursorCell();
    DigitEditor::stepUp(c);
    return numberOf(c.caption());
}

int ArrowKeyMap::stepDown() {
    Control& c = cursorCell();
    DigitEditor::stepDown(c);
    return numberOf(c.caption());
}

}  // namespace pump
