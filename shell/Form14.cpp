/*
 * Shows two pictures, one above the other, and closes the I/O chain: F3 goes back to screen 13,
 * and F4 is not bound because no page follows.
 */
#include "shell/Form14.h"

#include "core/System.h"
#include "shell/Navigation.h"

namespace pump {

Form14::Form14(System& sys)
    : FramedScreen(sys, kNumber, {
          image("Image4", {2520, 2880, 6015, 1695}, "io:form14.valves"),
          image("Image5", {2520, 4800, 6015, 2415}, "io:form14.booms"),
      }) {
    onKey(1, &Form14::goHome);
    onKey(2, &Form14::goMenu);
    onKey(3, &Form14::previousPage);
}

void Form14::goHome() {
    sys.goTo(3);
    resyncBlink(sys);
}

void Form14::goMenu() { sys.goTo(4); }

void Form14::previousPage() { sys.goTo(13); }

}  // namespace pump
