#pragma once

#include "shell/Frame.h"

namespace pump {

class Form4 : public FramedScreen {
public:
    static constexpr int kNumber = 4;
    explicit Form4(System& sys);
};

}  // namespace pump
