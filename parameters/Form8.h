#pragma once

#include <array>
#include <string_view>

#include "parameters/ArrowKeyMap.h"
#include "shell/Frame.h"

namespace pump {

// The password screen in front of the parameter menu and the second visit to the setup
// pages. F6 opens an entry; F3 moves to the next cell, F4 and F5 step its digit, and every
// cell but the one under the cursor shows "*"; the next F6 compares the code with the
// password setting. F1 goes back to where the screen was entered from.
class Form8 : public FramedScreen {
public:
    static constexpr int kNumber = 8;
    static constexpr int kCells = 8;
    explicit Form8(System& sys);

    // Whether the eight digits match the password setting; a setting that is not eight
    // decimal digits matches no code.
    static bool matches(std::string_view code, std::string_view password);

private:
    void goBack();
    void moveCursor();
    void stepUp();
    void stepDown();
    void confirm();

    void startEntry();
    void compare();
    void reset();
    void showStatus(const char* text, Colour colour);
    void showEntering();

    int passwordCursor = 0;
    int entryActive = 0;  // 1 while an entry is open
    std::array<int, kCells> digitValue{};
    ArrowKeyMap keys_;
};

}  // namespace pump
