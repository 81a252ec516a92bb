#pragma once

#include "shell/Frame.h"

namespace pump {

// The password screen in front of the parameter menu and the second visit to the setup pages.
class Form8 : public FramedScreen {
public:
    static constexpr int kNumber = 8;
    explicit Form8(System& sys);

private:
    void goBack();
};

}  // namespace pump
