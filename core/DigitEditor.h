#pragma once
// Digits edited one cell at a time with the soft keys. A DigitCell is a text box holding
// one character "0".."9"; consecutive cells of one control array form a DigitField, most
// significant digit first; the cell under edit (the DigitCursor) shows the screen's cursor
// colours. No step carries into a neighbouring cell.

#include <string>
#include <string_view>

#include "core/Colour.h"
#include "core/Screen.h"

namespace pump {

// A run of cells name(first) .. name(first + count - 1) on one screen.
struct DigitField {
    std::string_view array;
    int first = 0;
    int count = 1;
    Control& cell(Screen& s, int i) const { return s.ctl(array, first + i); }
    // The digits joined, left to right.
    std::string text(const Screen& s) const;
};

namespace DigitEditor {
// 9 wraps to 0; colours and other cells unchanged.
void stepUp(Control& cell);
// 0 wraps to 9; colours and other cells unchanged.
void stepDown(Control& cell);
// The cell left turns Plain, the cell reached takes the cursor colours and `cursor`
// becomes `toIndex`. Digits unchanged.
void moveCursor(Control& from, Control& to, const ColourPair& cursorColours, int& cursor, int toIndex);
}  // namespace DigitEditor

// A cell's text read as a number (the panel reads "05" as 5); 0 for anything else.
int numberOf(std::string_view text);

}  // namespace pump
