#pragma once

#include "shell/Frame.h"

namespace pump {

class Form21 : public FramedScreen {
public:
    static constexpr int kNumber = 21;
    explicit Form21(System& sys);
};

}  // namespace pump
