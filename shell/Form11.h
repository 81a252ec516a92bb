#pragma once

#include "shell/Frame.h"

namespace pump {

// I/O test, input points page 2.
class Form11 : public FramedScreen {
public:
    static constexpr int kNumber = 11;
    explicit Form11(System& sys);

private:
    void goHome();
    void goMenu();
    void previousPage();
    void nextPage();
};

}  // namespace pump
