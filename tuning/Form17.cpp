#include "tuning/Form17.h"

#include "core/System.h"

namespace pump {

Form17::Form17(System& sys) : FramedScreen(sys, kNumber, {}) {
}

}  // namespace pump
