#pragma once

#include "shell/Frame.h"

namespace pump {

class Form18 : public FramedScreen {
public:
    static constexpr int kNumber = 18;
    explicit Form18(System& sys);
};

}  // namespace pump
