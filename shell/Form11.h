#pragma once

#include "shell/Frame.h"

namespace pump {

class Form11 : public FramedScreen {
public:
    static constexpr int kNumber = 11;
    explicit Form11(System& sys);

private:
    void goF2();
    void goF3();
    void goF4();
};

}  // namespace pump
