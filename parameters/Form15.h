#pragma once

#include <array>
#include <span>

#include "shell/Frame.h"
#include "shell/MenuList.h"

namespace pump {

// The parameter menu (ParamMenu): clock, general parameters, anti-tipping and boom
// damping, and the three tuning tables. The anti-tipping item is offered only while the
// setup page has anti-tipping control or boom damping, asked afresh on every F4 and F5;
// each of the two walks has its own cursor holding the selected item's number. The menu
// is never reset: it shows the item last selected whenever it is shown again.
class Form15 : public FramedScreen {
public:
    static constexpr int kNumber = 15;
    explicit Form15(System& sys);

private:
    static constexpr std::array<int, 5> kShortWalk{0, 1, 3, 4, 5};
    static constexpr std::array<int, 6> kFullWalk{0, 1, 2, 3, 4, 5};

    void goHome();
    void goBack();
    void moveUp();
    void moveDown();
    void open();

    // The walk of the moment and the cursor that goes with it.
    struct Mode {
        std::span<const int> walk;
        int& cursor;
    };
    Mode mode();
    Mode settled();

    MenuList menu_{*this, MenuList::Cursor::Item};
    int cursorShort = 0;
    int cursorFull = 0;
};

}  // namespace pump
