#pragma once

#include "shell/Frame.h"

namespace pump {

class Form15 : public FramedScreen {
public:
    static constexpr int kNumber = 15;
    explicit Form15(System& sys);
};

}  // namespace pump
