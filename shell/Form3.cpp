#include "shell/Form3.h"

#include "core/System.h"

namespace pump {

Form3::Form3(System& sys) : FramedScreen(sys, kNumber, {}) {
}

}  // namespace pump
