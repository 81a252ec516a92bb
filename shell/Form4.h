#pragma once

#include <array>

#include "shell/Frame.h"
#include "shell/MenuList.h"

namespace pump {

// The function menu (FunctionMenu): I/O test, parameters, information, English.
class Form4 : public FramedScreen {
public:
    static constexpr int kNumber = 4;
    explicit Form4(System& sys);

private:
    static constexpr std::array<int, 4> kWalk{0, 1, 4, 5};

    void goHome();
    void moveUp();
    void moveDown();
    void open();

    MenuList menu_{*this, MenuList::Cursor::Position};
    int menuCursor = 0;
};

}  // namespace pump
