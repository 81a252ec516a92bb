#pragma once

#include "shell/Frame.h"

namespace pump {

class Form14 : public FramedScreen {
public:
    static constexpr int kNumber = 14;
    explicit Form14(System& sys);

private:
    void goF2();
    void goF3();
};

}  // namespace pump
