#pragma once

#include "shell/Frame.h"

namespace pump {

class Form27 : public FramedScreen {
public:
    static constexpr int kNumber = 27;
    explicit Form27(System& sys);

private:
    void goF1();
    void goF2();
};

}  // namespace pump
