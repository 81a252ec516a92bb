#pragma once

#include "shell/Frame.h"

namespace pump {

// I/O test, proportional-valve currents: the last page of the chain.
class Form14 : public FramedScreen {
public:
    static constexpr int kNumber = 14;
    explicit Form14(System& sys);

private:
    void goHome();
    void goMenu();
    void previousPage();
};

}  // namespace pump
