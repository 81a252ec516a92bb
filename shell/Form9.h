#pragma once

#include <array>

#include "shell/Frame.h"
#include "shell/OptionRow.h"

namespace pump {

// Initial parameters, page 1: rows 1 to 10 of the machine configuration. F6 selects the
// next row, F4 and F5 change the selected one, F2 turns to page 2.
class Form9 : public FramedScreen {
public:
    static constexpr int kNumber = 9;
    static constexpr int kRows = 10;
    explicit Form9(System& sys);

private:
    void load() override;
    void goF2();
    void changeUp();
    void changeDown();
    void nextRow();
    void change(bool forward);

    int* listIndexOf(int row);

    int setupRow = 0;
    int chassisIndex = 0;
    int switchTypeIndex = 0;
    int pageToggle = 0;
};

}  // namespace pump
