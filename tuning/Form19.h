#pragma once

#include "tuning/TuningPage.h"

namespace pump {

// Valve currents slow, page 1: the slewing valves and boom sections Ⅰ to Ⅲ.
class Form19 : public TuningPage {
public:
    static constexpr int kNumber = 19;
    explicit Form19(System& sys);
};

}  // namespace pump
