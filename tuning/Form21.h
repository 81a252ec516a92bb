#pragma once

#include "tuning/TuningPage.h"

namespace pump {

// Valve currents slow, page 2: boom sections Ⅳ and Ⅴ.
class Form21 : public TuningPage {
public:
    static constexpr int kNumber = 21;
    explicit Form21(System& sys);
};

}  // namespace pump
