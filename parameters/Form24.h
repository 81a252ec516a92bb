#pragma once

#include "shell/Frame.h"

namespace pump {

class Form24 : public FramedScreen {
public:
    static constexpr int kNumber = 24;
    explicit Form24(System& sys);
};

}  // namespace pump
