#pragma once

#include "shell/Frame.h"

namespace pump {

class Form23 : public FramedScreen {
public:
    static constexpr int kNumber = 23;
    explicit Form23(System& sys);

private:
    void goF1();
    void goF2();
    void goF3();
};

}  // namespace pump
