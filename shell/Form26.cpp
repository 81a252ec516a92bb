/*
 * Adds no controls of its own and binds F6 to screen 25.
 */
#include "shell/Form26.h"

#include "core/System.h"

namespace pump {

Form26::Form26(System& sys) : FramedScreen(sys, kNumber, {}) {
    onKey(6, &Form26::goF6);
}

void Form26::goF6() { sys.goTo(25); }

}  // namespace pump
