#pragma once
// The frame every screen is drawn in: housing picture, title banner, legend strip
// (with any alternative strips, hidden) and the six soft keys, with each screen's
// own places, sizes and deviations.

#include <vector>

#include "core/Control.h"
#include "core/Screen.h"

namespace pump {

// The frame's controls of screen n followed by the screen's own content.
std::vector<Control> withFrame(int n, std::vector<Control> content);
// The back colour of screen n's window.
Colour frameWindowBack(int n);

// Picture names of the drawn pictures.
std::string bannerPicture(std::string_view title);
std::string legendPicture(std::initializer_list<std::string_view> sixEntries);

// A screen drawn in the common frame.
class FramedScreen : public Screen {
public:
    FramedScreen(System& sys, int n, std::vector<Control> content)
        : Screen(sys, n, withFrame(n, std::move(content))) {
        setWindowBack(frameWindowBack(n));
    }
};

}  // namespace pump
