#pragma once

#include "shell/Frame.h"

namespace pump {

class Form12 : public FramedScreen {
public:
    static constexpr int kNumber = 12;
    explicit Form12(System& sys);

private:
    void goF2();
    void goF3();
    void goF4();
};

}  // namespace pump
