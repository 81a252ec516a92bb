#include "shell/Form25.h"

#include "core/System.h"

namespace pump {

Form25::Form25(System& sys) : FramedScreen(sys, kNumber, {}) {
}

}  // namespace pump
