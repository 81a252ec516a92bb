#include "shell/Form10.h"

#include "core/System.h"

namespace pump {

Form10::Form10(System& sys) : FramedScreen(sys, kNumber, {}) {
}

}  // namespace pump
