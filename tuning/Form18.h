#pragma once

#include "tuning/TuningPage.h"

namespace pump {

// Valve currents fast, page 2: boom sections Ⅳ and Ⅴ.
class Form18 : public TuningPage {
public:
    static constexpr int kNumber = 18;
    explicit Form18(System& sys);
};

}  // namespace pump
