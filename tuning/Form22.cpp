#include "tuning/Form22.h"

#include "core/System.h"

namespace pump {

Form22::Form22(System& sys) : FramedScreen(sys, kNumber, {}) {
    onKey(1, &Form22::goF1);
    onKey(2, &Form22::goF2);
    onKey(3, &Form22::goF3);
}

void Form22::goF1() { sys.goTo(3); }

void Form22::goF2() { sys.goTo(15); }

void Form22::goF3() { sys.goTo(23); }

}  // namespace pump
