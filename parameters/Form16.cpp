#include "parameters/Form16.h"

#include "core/System.h"

namespace pump {

Form16::Form16(System& sys) : FramedScreen(sys, kNumber, {}) {
    onKey(1, &Form16::goF1);
    onKey(2, &Form16::goF2);
}

void Form16::goF1() { sys.goTo(3); }

void Form16::goF2() { sys.goTo(15); }

}  // namespace pump
