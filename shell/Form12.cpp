/*
 * Shows four pictures side by side and links its neighbours in the I/O chain, with F3 going back
 * to screen 11 and F4 on to 13.
 */
#include "shell/Form12.h"

#include "core/System.h"
#include "shell/Navigation.h"

namespace pump {

// The ids do not follow Form11's order: here Image6 is the left list and Image5 the right lamps.
Form12::Form12(System& sys)
    : FramedScreen(sys, kNumber, {
          image("Image4", {1800, 2760, 384, 5060}, "io:form12.left.lamps"),
          image("Image6", {2400, 2640, 2775, 5205}, "io:form12.left.list"),
          image("Image5", {5760, 2760, 390, 5055}, "io:form12.right.lamps"),
          image("Image7", {6360, 2640, 2655, 5205}, "io:form12.right.list"),
      }) {
    onKey(1, &Form12::goHome);
    onKey(2, &Form12::goMenu);
    onKey(3, &Form12::previousPage);
    onKey(4, &Form12::nextPage);
}

void Form12::goHome() {
    sys.goTo(3);
    resyncBlink(sys);
}

void Form12::goMenu() { sys.goTo(4); }

void Form12::previousPage() { sys.goTo(11); }

void Form12::nextPage() { sys.goTo(13); }

}  // namespace pump
