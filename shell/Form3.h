#pragma once

#include "shell/Frame.h"

namespace pump {

class Form3 : public FramedScreen {
public:
    static constexpr int kNumber = 3;
    explicit Form3(System& sys);
};

}  // namespace pump
