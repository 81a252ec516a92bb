#include "shell/Form11.h"

#include "core/System.h"

namespace pump {

Form11::Form11(System& sys) : FramedScreen(sys, kNumber, {}) {
    onKey(2, &Form11::goF2);
    onKey(3, &Form11::goF3);
    onKey(4, &Form11::goF4);
}

void Form11::goF2() { sys.goTo(4); }

void Form11::goF3() { sys.goTo(5); }

void Form11::goF4() { sys.goTo(12); }

}  // namespace pump
