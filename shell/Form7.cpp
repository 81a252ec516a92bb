#include "shell/Form7.h"

#include "core/System.h"

namespace pump {

Form7::Form7(System& sys) : FramedScreen(sys, kNumber, {}) {
    onKey(3, &Form7::goF3);
}

void Form7::goF3() { sys.goTo(6); }

}  // namespace pump
