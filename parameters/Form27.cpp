#include "parameters/Form27.h"

#include "core/System.h"

namespace pump {

Form27::Form27(System& sys) : FramedScreen(sys, kNumber, {}) {
    onKey(1, &Form27::goF1);
    onKey(2, &Form27::goF2);
}

void Form27::goF1() { sys.goTo(3); }

void Form27::goF2() { sys.goTo(15); }

}  // namespace pump
