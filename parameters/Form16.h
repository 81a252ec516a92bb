#pragma once

#include "shell/Frame.h"

namespace pump {

class Form16 : public FramedScreen {
public:
    static constexpr int kNumber = 16;
    explicit Form16(System& sys);

private:
    void goF1();
    void goF2();
};

}  // namespace pump
