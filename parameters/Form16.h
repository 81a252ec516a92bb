#pragma once

#include "parameters/FieldKeyMap.h"
#include "shell/Frame.h"

namespace pump {

// Page 1 of the pumping parameters: nine items held in digit groups of one to five cells,
// three choices (two of which show or hide a digit group), a zero-point item that does
// nothing, and the restore item. F6 walks fourteen rows; F4 and F5 act on the selected
// row by its kind; each row has its legend strip, exactly one of the three showing.
// The selected row is also the selection of the restore item, so the page keeps no
// restore flag. F3 shows page 2 and repaints it from its reversing-type flag.
class Form16 : public FramedScreen {
public:
    static constexpr int kNumber = 16;
    static constexpr int kRows = 14;
    explicit Form16(System& sys);

protected:
    void load() override;

private:
    void goHome();
    void goMenu();
    void goPage();
    void moveMark();
    void stepValue();
    void nextRow();

    void enterRow();
    void restoreDefaults();
    void showStrip(const char* strip);
    void markChoice(const char* choice, bool selected);
    void moveAcross(int first, int last);
    void swapPair(int first);
    void stepMarked(int first, int count);
    void showGroup(const char* caption, int first, int last, bool visible);
    Control& cell(int i) { return ctl("Text1", i); }

    int navRow = 0;
    int energySaveState = 0;
    int ratioDigit = 0;
    FieldCursor cursor;  // its restoreFlag stays unused here
    FieldKeyMap keyMap{*this, cursor};
};

}  // namespace pump
