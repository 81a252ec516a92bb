#pragma once

#include "shell/Frame.h"

namespace pump {

// The start-up picture, shown for one second.
class Form1 : public FramedScreen {
public:
    static constexpr int kNumber = 1;
    explicit Form1(System& sys);

private:
    void splashTick();
};

}  // namespace pump
