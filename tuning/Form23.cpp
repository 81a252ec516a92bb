#include "tuning/Form23.h"

#include "core/System.h"

namespace pump {

Form23::Form23(System& sys) : FramedScreen(sys, kNumber, {}) {
    onKey(1, &Form23::goF1);
    onKey(2, &Form23::goF2);
    onKey(3, &Form23::goF3);
}

void Form23::goF1() { sys.goTo(3); }

void Form23::goF2() { sys.goTo(15); }

void Form23::goF3() { sys.goTo(22); }

}  // namespace pump
