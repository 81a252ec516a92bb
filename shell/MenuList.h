#pragma once
// The selection menu of the display: six bordered items Label1(0)..Label1(5) in a column,
// the selected one red. The selection lives in the colours; a screen's cursor only says
// where F4 and F5 step from. Each menu screen holds one MenuList over its own items and
// passes its cursor and its walk (the enabled items, top to bottom) to every step, so a
// menu whose walk follows the configuration passes the walk of the moment.

#include <array>
#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Control.h"
#include "core/Screen.h"

namespace pump {

struct MenuSelectColour {
    static constexpr Colour selected = colours::red;
    static constexpr Colour unselected = colours::lightGreen;
    static constexpr Colour disabled = colours::grey;
};

class MenuList {
public:
    static constexpr int kItems = 6;
    static constexpr int kPitch = 840;
    static constexpr int kItemWidth = 4335;
    static constexpr int kItemHeight = 345;

    // What a cursor holds: its place in the walk, or the number of the selected item.
    enum class Cursor { Position, Item };

    // The six items in their design state: item 0 selected, the disabled ones grey, the
    // rest unselected. (x, top) is the corner of item 0.
    static std::vector<Control> items(int x, int top, const Font& font,
                                      const std::array<std::string_view, kItems>& captions,
                                      std::initializer_list<int> disabled);

    MenuList(Screen& screen, Cursor cursorHolds) : screen_(screen), holds_(cursorHolds) {}

    // F5 and F4: one step along the walk, wrapping at both ends.
    void moveDown(int& cursor, std::span<const int> walk) { step(cursor, walk, +1); }
    void moveUp(int& cursor, std::span<const int> walk) { step(cursor, walk, -1); }

    // F6: each red item, tested in the order given, performs its action. The tests do not
    // depend on one another, so a menu in its invariant opens exactly one screen.
    using Entry = std::pair<int, std::function<void()>>;
    void open(std::initializer_list<Entry> tests);

    // Back to the first item of the walk, the other items of the walk unselected.
    void reset(int& cursor, std::span<const int> walk);

    bool isSelected(int item) const;
    Control& item(int i) { return screen_.ctl("Label1", i); }

private:
    void step(int& cursor, std::span<const int> walk, int direction);
    std::size_t positionOf(int cursor, std::span<const int> walk) const;
    int cursorFor(std::size_t position, std::span<const int> walk) const;

    Screen& screen_;
    Cursor holds_;
};

}  // namespace pump
