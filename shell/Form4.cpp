#include "shell/Form4.h"

#include "core/System.h"

namespace pump {

Form4::Form4(System& sys) : FramedScreen(sys, kNumber, {}) {
}

}  // namespace pump
