/*
 * Joins digit cells into text, reads cell text as a number, and steps or moves between cells by
 * way of the controls' own setters.
 */
#include "core/DigitEditor.h"

namespace pump {

std::string DigitField::text(const Screen& s) const {
    std::string out;
    for (int i = 0; i < count; ++i) out += s.ctl(array, first + i).caption();
    return out;
}

int numberOf(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long long v = 0;
    // Reading stops at the first character that is not a digit, so "12a" gives 12 and "a12" gives
    // 0.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        v = v * 10 + (text[i] - '0');
        if (v > 1000000000) break;  // no number on the panel comes near
    }
    return int(negative ? -v : v);
}

namespace DigitEditor {

void stepUp(Control& cell) {
    int v = numberOf(cell.caption());
    // An empty cell reads as 0 and so steps up to "1".
    cell.setCaption(std::to_string(v >= 9 ? 0 : v + 1));
}

void stepDown(Control& cell) {
    int v = numberOf(cell.caption());
    cell.setCaption(std::to_string(v <= 0 ? 9 : v - 1));
}

void moveCursor(Control& from, Control& to, const ColourPair& cursorColours, int& cursor, int toIndex) {
    // Plain goes first so that the cursor colours win when both references name the same cell.
    from.setColours(Plain);
    to.setColours(cursorColours);
    cursor = toIndex;
}

}  // namespace DigitEditor
}  // namespace pump
