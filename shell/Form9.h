#pragma once

#include "shell/Frame.h"

namespace pump {

class Form9 : public FramedScreen {
public:
    static constexpr int kNumber = 9;
    explicit Form9(System& sys);

private:
    void goF2();
};

}  // namespace pump
