#pragma once

#include "tuning/TuningPage.h"

namespace pump {

// Boom linearity, page 1: the slewing valves and boom sections Ⅰ to Ⅲ.
class Form22 : public TuningPage {
public:
    static constexpr int kNumber = 22;
    explicit Form22(System& sys);
};

}  // namespace pump
