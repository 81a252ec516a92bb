/*
 * Moves one highlight through rows of five-digit fields and on to an item that writes the
 * defaults. The state lives in the screen's FieldCursor: cursorCell counts through the whole table
 * and digitInField from 0 to 4 inside the field, so the two must move together. The table comes in
 * with each call and is not kept.
 */
#include "parameters/FieldKeyMap.h"

#include "core/DigitEditor.h"

namespace pump {

bool FieldKeyMap::itemSelected(const FieldTable& t) const {
    const Control& item = screen_.ctl(t.restoreItem);
    return item.fore() == Highlight.fore && item.back() == Highlight.back;
}

void FieldKeyMap::cursorStep(const FieldTable& t) {
    cur_.digitInField += 1;
    cell(t, cur_.cursorCell).setColours(Plain);
    // From cell 9, the fifth of its field, digitInField reaches 5 and the cursor goes back to cell
    // 5.
    if (cur_.digitInField == 5) {
        cur_.cursorCell -= 4;
        cur_.digitInField = 0;
    } else {
        cur_.cursorCell += 1;
    }
    cell(t, cur_.cursorCell).setColours(Highlight);
    // With the item selected the cursor rests on cell 0, so the step above has just marked cell 1;
    // restoreDefaults() takes that mark off again.
    if (screen_.ctl(t.actionLegend).visible()) restoreDefaults(t);
}

void FieldKeyMap::digitStep(const FieldTable& t) {
    // While the item is selected the cursor still names cell 0, whose digit must not change
    // unmarked.
    if (cur_.restoreFlag == 0) DigitEditor::stepUp(cell(t, cur_.cursorCell));
}

void FieldKeyMap::nextField(const FieldTable& t) {
    // True in the last field: with 15 cells, from cell 10 on. Selecting the item puts the cursor
    // at 0, so in a table of several fields the next F6 gets past this test to itemSelected().
    if (cur_.cursorCell >= t.count - 5) {
        cell(t, cur_.cursorCell).setColours(Plain);
        screen_.ctl(t.restoreItem).setColours(Highlight);
        screen_.ctl(t.actionLegend).setVisible(true);
        cur_.cursorCell = 0;
        cur_.digitInField = 0;
        cur_.restoreFlag = 1;
    } else if (itemSelected(t)) {
        screen_.ctl(t.restoreItem).setColours(Plain);
        cell(t, cur_.cursorCell).setColours(Highlight);
        screen_.ctl(t.actionLegend).setVisible(false);
        cur_.restoreFlag = 0;
    } else {
        cell(t, cur_.cursorCell).setColours(Plain);
        // From cell 7, digit 2, this gives 7 - 2 + 5 = 10, the first cell of the next field.
        cur_.cursorCell = cur_.cursorCell - cur_.digitInField + 5;
        cell(t, cur_.cursorCell).setColours(Highlight);
        cur_.digitInField = 0;
        cur_.restoreFlag = 0;
        screen_.ctl(t.actionLegend).setVisible(false);
    }
}

void FieldKeyMap::restoreDefaults(const FieldTable& t) {
    for (int k = 0; k * 5 < t.count; ++k) {
        const std::string& digits = t.defaults.at(std::size_t(k));
        for (int d = 0; d < 5; ++d) cell(t, k * 5 + d).setCaption(std::string(1, digits.at(std::size_t(d))));
    }
    cur_.restoreFlag = 0;
    cur_.digitInField = 0;
    cur_.cursorCell = 0;
    screen_.ctl(t.restoreItem).setColours(Plain);
    cell(t, 0).setColours(Highlight);
    screen_.ctl(t.actionLegend).setVisible(false);
    cell(t, 1).setColours(Plain);
}

void FieldKeyMap::highlightFirstDigit(const FieldTable& t) {
    cell(t, 0).setColours(Highlight);
}

Control digitCell(std::string_view id, int x, int y, std::string_view digit) {
    return textBox(id, {x, y, 215, 285}, digit).font(fonts::song12).border(false);
}

Control restoreDefaultsItem(std::string_view id, Rect r, std::string_view caption) {
    return label(id, r, caption).font(fonts::song12).border().centred();
}

}  // namespace pump
