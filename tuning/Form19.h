#pragma once

#include "shell/Frame.h"

namespace pump {

class Form19 : public FramedScreen {
public:
    static constexpr int kNumber = 19;
    explicit Form19(System& sys);
};

}  // namespace pump
