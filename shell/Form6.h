#pragma once

#include "shell/Frame.h"

namespace pump {

class Form6 : public FramedScreen {
public:
    static constexpr int kNumber = 6;
    explicit Form6(System& sys);

private:
    void goF3();
};

}  // namespace pump
