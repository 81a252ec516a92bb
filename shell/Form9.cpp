#include "shell/Form9.h"

#include "core/System.h"

namespace pump {

Form9::Form9(System& sys) : FramedScreen(sys, kNumber, {}) {
    onKey(2, &Form9::goF2);
}

void Form9::goF2() { sys.goTo(10); }

}  // namespace pump
