#include "parameters/Form15.h"

#include "core/System.h"

namespace pump {

Form15::Form15(System& sys) : FramedScreen(sys, kNumber, {}) {
}

}  // namespace pump
