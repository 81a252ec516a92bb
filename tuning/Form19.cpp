#include "tuning/Form19.h"

#include "core/System.h"

namespace pump {

Form19::Form19(System& sys) : FramedScreen(sys, kNumber, {}) {
}

}  // namespace pump
