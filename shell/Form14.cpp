#include "shell/Form14.h"

#include "core/System.h"

namespace pump {

Form14::Form14(System& sys) : FramedScreen(sys, kNumber, {}) {
    onKey(2, &Form14::goF2);
    onKey(3, &Form14::goF3);
}

void Form14::goF2() { sys.goTo(4); }

void Form14::goF3() { sys.goTo(13); }

}  // namespace pump
