#pragma once

#include "tuning/TuningPage.h"

namespace pump {

// Boom linearity, page 2: boom sections Ⅳ and Ⅴ.
class Form23 : public TuningPage {
public:
    static constexpr int kNumber = 23;
    explicit Form23(System& sys);
};

}  // namespace pump
