#pragma once

#include "shell/Frame.h"

namespace pump {

class Form17 : public FramedScreen {
public:
    static constexpr int kNumber = 17;
    explicit Form17(System& sys);
};

}  // namespace pump
