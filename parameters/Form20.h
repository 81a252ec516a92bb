#pragma once

#include "shell/Frame.h"

namespace pump {

class Form20 : public FramedScreen {
public:
    static constexpr int kNumber = 20;
    explicit Form20(System& sys);
};

}  // namespace pump
