#include "shell/Form6.h"

#include "core/System.h"

namespace pump {

Form6::Form6(System& sys) : FramedScreen(sys, kNumber, {}) {
    onKey(3, &Form6::goF3);
}

void Form6::goF3() { sys.goTo(7); }

}  // namespace pump
