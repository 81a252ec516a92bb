#pragma once

#include "shell/Frame.h"

namespace pump {

// Device information, page 1: the two program versions and setup rows 1 to 9 as the
// last save left them.
class Form6 : public FramedScreen {
public:
    static constexpr int kNumber = 6;
    explicit Form6(System& sys);

private:
    void goHome();
    void goMenu();
    void goF3();
};

}  // namespace pump
