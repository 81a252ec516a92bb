#pragma once

#include "shell/Frame.h"

namespace pump {

// I/O test, output points page 1.
class Form12 : public FramedScreen {
public:
    static constexpr int kNumber = 12;
    explicit Form12(System& sys);

private:
    void goHome();
    void goMenu();
    void previousPage();
    void nextPage();
};

}  // namespace pump
