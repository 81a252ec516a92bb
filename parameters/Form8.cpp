#include "parameters/Form8.h"

#include "core/System.h"

namespace pump {

Form8::Form8(System& sys) : FramedScreen(sys, kNumber, {}) {
}

}  // namespace pump
