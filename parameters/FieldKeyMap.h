#pragma once
// The key map of the parameter and tuning pages that edit rows of five-digit fields:
// F4 moves the cursor inside its field (wrapping from the fifth cell to the first), F5
// steps the digit under it up, F6 goes on to the next field and from the last field to
// the restore-defaults item; F4 on the selected item writes the defaults.
//
// The selection shows three ways that must always agree: the item in Highlight colours,
// the action legend visible, and restoreFlag = 1. Every operation sets or clears all three.

#include <string>
#include <string_view>
#include <vector>

#include "core/Screen.h"

namespace pump {

// One table of cells edited by the key map, with what the screen supplies for it.
struct FieldTable {
    std::string cells;         // control array name, e.g. "Text1"
    int count = 0;             // N, a multiple of 5
    std::string restoreItem;   // the bordered "恢复默认值" label
    std::string actionLegend;  // the strip shown while the item is selected
    std::vector<std::string> defaults;  // one five-digit text per field
};

// The cursor state of such a screen; the screen exposes these as its variables.
struct FieldCursor {
    int cursorCell = 0;
    int digitInField = 0;
    int restoreFlag = 0;
};

class FieldKeyMap {
public:
    FieldKeyMap(Screen& screen, FieldCursor& cursor) : screen_(screen), cur_(cursor) {}

    void cursorStep(const FieldTable& t);  // F4
    void digitStep(const FieldTable& t);   // F5
    void nextField(const FieldTable& t);   // F6
    void restoreDefaults(const FieldTable& t);
    // Puts the cursor on cell 0 (Highlight) with the item unselected.
    void highlightFirstDigit(const FieldTable& t);
    bool itemSelected(const FieldTable& t) const;

private:
    Control& cell(const FieldTable& t, int i) { return screen_.ctl(t.cells, i); }
    Screen& screen_;
    FieldCursor& cur_;
};

// Cells and the restore item of a table, for a screen's control list: cells of 215 x 285
// in "宋体" 12 without border, the item bordered and centred in the window colours.
Control digitCell(std::string_view id, int x, int y, std::string_view digit);
Control restoreDefaultsItem(std::string_view id, Rect r, std::string_view caption = "恢复默认值");

}  // namespace pump
