#include "parameters/Form24.h"

#include "core/System.h"

namespace pump {

Form24::Form24(System& sys) : FramedScreen(sys, kNumber, {}) {
}

}  // namespace pump
