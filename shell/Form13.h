#pragma once

#include "shell/Frame.h"

namespace pump {

class Form13 : public FramedScreen {
public:
    static constexpr int kNumber = 13;
    explicit Form13(System& sys);

private:
    void goF2();
    void goF3();
    void goF4();
};

}  // namespace pump
