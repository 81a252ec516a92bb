#pragma once

#include <array>

#include "shell/Frame.h"
#include "shell/MenuList.h"

namespace pump {

// The English function menu (EnglishMenu); only its last item, back to Chinese, opens anything.
class Form25 : public FramedScreen {
public:
    static constexpr int kNumber = 25;
    explicit Form25(System& sys);

    // The function menu's way in: item 0 selected, cursor on it.
    void resetMenu() { menu_.reset(menuCursor, kWalk); }

private:
    static constexpr std::array<int, 4> kWalk{0, 1, 4, 5};

    void goPicture();
    void moveUp();
    void moveDown();
    void open();

    MenuList menu_{*this, MenuList::Cursor::Position};
    int menuCursor = 0;
};

}  // namespace pump
