#pragma once

#include "shell/Frame.h"

namespace pump {

class Form7 : public FramedScreen {
public:
    static constexpr int kNumber = 7;
    explicit Form7(System& sys);

private:
    void goF3();
};

}  // namespace pump
