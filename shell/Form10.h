#pragma once

#include "shell/Frame.h"

namespace pump {

class Form10 : public FramedScreen {
public:
    static constexpr int kNumber = 10;
    explicit Form10(System& sys);
};

}  // namespace pump
