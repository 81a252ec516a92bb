#pragma once

#include "tuning/TuningPage.h"

namespace pump {

// Valve currents fast, page 1: the slewing valves and boom sections Ⅰ to Ⅲ.
class Form17 : public TuningPage {
public:
    static constexpr int kNumber = 17;
    explicit Form17(System& sys);
};

}  // namespace pump
