#pragma once
// One page of a tuning table: rows of two five-digit fields edited with the field key
// map, a marker beside each pair of rows, a separator under each pair, and the footer
// with the restore-defaults item. F1, F2 and F3 leave the page; F4 to F6 edit it.

#include <string_view>
#include <utility>
#include <vector>

#include "parameters/FieldKeyMap.h"
#include "shell/Frame.h"
#include "tuning/ValveTuningScreen.h"

namespace pump {

// Where a page puts its rows, in twips. A field's x is that of its first cell.
struct TuningLayout {
    std::vector<int> rowY;
    int captionX;
    int firstX;
    int middleX;  // "Max：" or "下降："
    int secondX;
    int currentLabelX = 0;  // "电流：" and its box, on the valve-current pages
    int currentBoxX = 0;
    int markerX;
    std::vector<int> markerY;  // one per pair of rows
    std::vector<std::pair<std::string_view, int>> lines;  // separator id and y
    int lineFrom, lineTo;
    int footerY;
    int footerX;
    int restoreX, restoreWidth;
};

struct TuningPageDesign {
    const ValveTuningScreen& table;
    int number;
    TuningLayout layout;

    bool firstPage() const { return number == table.page1; }
    int sister() const { return firstPage() ? table.page2 : table.page1; }
    int rows() const { return firstPage() ? 8 : 4; }
    int cells() const { return rows() * 10; }
    // Page 2 carries the controls of page 1's lower four rows (current boxes, markers,
    // labels) under the captions and markers of boom sections Ⅳ and Ⅴ.
    int firstSlot() const { return firstPage() ? 0 : 4; }
};

class TuningPage : public FramedScreen {
public:
    TuningPage(System& sys, const TuningPageDesign& design);

protected:
    void load() override;

private:
    void goHome();
    void goMenu();
    void goPage();
    void cursorStep();
    void digitStep();
    void nextField();
    void leaving();
    void resetTuningPage();

    const TuningPageDesign& design_;
    FieldTable table_;
    FieldCursor cursor_;
    FieldKeyMap keys_;
};

// Puts a tuning page's cursor on its first cell by painting Text1(0); nothing else.
void highlightFirstDigit(Screen& page);

}  // namespace pump
