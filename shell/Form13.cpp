#include "shell/Form13.h"

#include "core/System.h"

namespace pump {

Form13::Form13(System& sys) : FramedScreen(sys, kNumber, {}) {
    onKey(2, &Form13::goF2);
    onKey(3, &Form13::goF3);
    onKey(4, &Form13::goF4);
}

void Form13::goF2() { sys.goTo(4); }

void Form13::goF3() { sys.goTo(12); }

void Form13::goF4() { sys.goTo(14); }

}  // namespace pump
