#pragma once

#include "shell/Frame.h"

namespace pump {

// Device information, page 2: setup rows 10 to 19 as the last save left them. Its
// unlabelled F6 is the way back into the setup pages, through the password.
class Form7 : public FramedScreen {
public:
    static constexpr int kNumber = 7;
    explicit Form7(System& sys);

private:
    void goHome();
    void goMenu();
    void goF3();
    void goPassword();
};

}  // namespace pump
