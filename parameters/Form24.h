#pragma once

#include "parameters/FieldKeyMap.h"
#include "shell/Frame.h"

namespace pump {

// Page 2 of the pumping parameters: the hydraulic-reversing table (Text2) and the
// electric-reversing table (Text1). Only the table that ReversingTypeFlag (Label4)
// names is edited, read again on every key; with the flag neither colour the editing
// keys do nothing. One cursor serves both tables. Leaving clears the cursor variables;
// page 1's F3 repaints the page from the flag as it shows it.
class Form24 : public FramedScreen {
public:
    static constexpr int kNumber = 24;
    explicit Form24(System& sys);

private:
    void goHome();
    void goMenu();
    void goPage();
    void moveInField();
    void stepDigit();
    void nextField();

    const FieldTable* liveTable() const;
    void clearCursor();

    FieldCursor cursor;
    FieldKeyMap keyMap{*this, cursor};
};

}  // namespace pump
