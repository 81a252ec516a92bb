#pragma once

#include "shell/Frame.h"

namespace pump {

class Form5 : public FramedScreen {
public:
    static constexpr int kNumber = 5;
    explicit Form5(System& sys);

private:
    void goF2();
    void goF4();
};

}  // namespace pump
