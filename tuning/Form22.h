#pragma once

#include "shell/Frame.h"

namespace pump {

class Form22 : public FramedScreen {
public:
    static constexpr int kNumber = 22;
    explicit Form22(System& sys);

private:
    void goF1();
    void goF2();
    void goF3();
};

}  // namespace pump
