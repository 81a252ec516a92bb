#pragma once

#include "shell/Frame.h"

namespace pump {

// I/O test, output points page 2: a picture of eight points and a ninth made of a
// lamp shape and a text box.
class Form13 : public FramedScreen {
public:
    static constexpr int kNumber = 13;
    explicit Form13(System& sys);

private:
    void goHome();
    void goMenu();
    void previousPage();
    void nextPage();
};

}  // namespace pump
