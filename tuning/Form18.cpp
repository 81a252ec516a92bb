#include "tuning/Form18.h"

#include "core/System.h"

namespace pump {

Form18::Form18(System& sys) : FramedScreen(sys, kNumber, {}) {
}

}  // namespace pump
