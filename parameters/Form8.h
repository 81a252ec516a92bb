#pragma once

#include "shell/Frame.h"

namespace pump {

class Form8 : public FramedScreen {
public:
    static constexpr int kNumber = 8;
    explicit Form8(System& sys);
};

}  // namespace pump
