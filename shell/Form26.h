/*
 * Declares screen 26, a page with one key handler and no state.
 */
#pragma once

#include "shell/Frame.h"

namespace pump {

class Form26 : public FramedScreen {
public:
    static constexpr int kNumber = 26;
    explicit Form26(System& sys);

private:
    void goF6();
};

}  // namespace pump
