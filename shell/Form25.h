#pragma once

#include "shell/Frame.h"

namespace pump {

class Form25 : public FramedScreen {
public:
    static constexpr int kNumber = 25;
    explicit Form25(System& sys);
};

}  // namespace pump
