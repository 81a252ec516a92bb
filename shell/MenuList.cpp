/*
 * Builds, steps and reads a menu whose selection is a background colour. A step turns the cursor
 * into a place in the walk, recolours the old and the new item and writes the cursor back in the
 * form the screen uses. Opening goes by the colours alone, so cursor and colours have to be
 * changed together.
 */
#include "shell/MenuList.h"

#include <algorithm>
#include <string>

namespace pump {

std::vector<Control> MenuList::items(int x, int top, const Font& font,
                                     const std::array<std::string_view, kItems>& captions,
                                     std::initializer_list<int> disabled) {
    std::vector<Control> out;
    out.reserve(kItems);
    for (int i = 0; i < kItems; ++i) {
        const bool off = std::find(disabled.begin(), disabled.end(), i) != disabled.end();
        // Disabled is tested first, so listing item 0 there would leave no item selected.
        const Colour design = off ? MenuSelectColour::disabled
                              : i == 0 ? MenuSelectColour::selected
                                       : MenuSelectColour::unselected;
        out.push_back(label("Label1(" + std::to_string(i) + ")",
                            {x, top + kPitch * i, kItemWidth, kItemHeight}, captions[std::size_t(i)])
                          .font(font).back(design).border().centred());
    }
    return out;
}

bool MenuList::isSelected(int i) const {
    return screen_.ctl("Label1", i).back() == MenuSelectColour::selected;
}

// With the walk {0, 2, 5}, item 5 gives 2, an item outside the walk gives 0, and a position of 4
// is clamped to 2. The walk must not be empty.
std::size_t MenuList::positionOf(int cursor, std::span<const int> walk) const {
    if (holds_ == Cursor::Position)
        return std::size_t(std::clamp(cursor, 0, int(walk.size()) - 1));
    auto it = std::find(walk.begin(), walk.end(), cursor);
    return it == walk.end() ? 0 : std::size_t(it - walk.begin());
}

int MenuList::cursorFor(std::size_t position, std::span<const int> walk) const {
    return holds_ == Cursor::Position ? int(position) : walk[position];
}

void MenuList::step(int& cursor, std::span<const int> walk, int direction) {
    const int n = int(walk.size());
    const std::size_t from = positionOf(cursor, walk);
    // Adding n keeps a step up from the top non-negative: (0 - 1 + 3) % 3 = 2.
    const std::size_t to = std::size_t((int(from) + direction + n) % n);
    // Unselecting comes first, so that in a walk of one item, where both are the same, it ends up
    // red.
    item(walk[from]).setBack(MenuSelectColour::unselected);
    item(walk[to]).setBack(MenuSelectColour::selected);
    cursor = cursorFor(to, walk);
}

void MenuList::open(std::initializer_list<Entry> tests) {
    for (const auto& [i, action] : tests)
        if (isSelected(i)) action();
}

void MenuList::reset(int& cursor, std::span<const int> walk) {
    cursor = cursorFor(0, walk);
    for (std::size_t p = 1; p < walk.size(); ++p) item(walk[p]).setBack(MenuSelectColour::unselected);
    item(walk[0]).setBack(MenuSelectColour::selected);
}

}  // namespace pump
