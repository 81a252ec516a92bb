#include "shell/Form12.h"

#include "core/System.h"

namespace pump {

Form12::Form12(System& sys) : FramedScreen(sys, kNumber, {}) {
    onKey(2, &Form12::goF2);
    onKey(3, &Form12::goF3);
    onKey(4, &Form12::goF4);
}

void Form12::goF2() { sys.goTo(4); }

void Form12::goF3() { sys.goTo(11); }

void Form12::goF4() { sys.goTo(13); }

}  // namespace pump
