#include "shell/Form5.h"

#include "core/System.h"

namespace pump {

Form5::Form5(System& sys) : FramedScreen(sys, kNumber, {}) {
    onKey(2, &Form5::goF2);
    onKey(4, &Form5::goF4);
}

void Form5::goF2() { sys.goTo(4); }

void Form5::goF4() { sys.goTo(11); }

}  // namespace pump
