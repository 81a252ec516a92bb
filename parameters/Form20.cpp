#include "parameters/Form20.h"

#include "core/System.h"

namespace pump {

Form20::Form20(System& sys) : FramedScreen(sys, kNumber, {}) {
}

}  // namespace pump
