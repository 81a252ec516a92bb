#pragma once

#include "shell/Frame.h"

namespace pump {

// The boot message, shown for one second before the first setup page.
class Form2 : public FramedScreen {
public:
    static constexpr int kNumber = 2;
    explicit Form2(System& sys);

private:
    void bootTick();
};

}  // namespace pump
