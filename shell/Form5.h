#pragma once

#include "shell/Frame.h"

namespace pump {

// I/O test, input points page 1: the first page of the chain.
class Form5 : public FramedScreen {
public:
    static constexpr int kNumber = 5;
    explicit Form5(System& sys);

private:
    void goHome();
    void goMenu();
    void nextPage();
};

}  // namespace pump
