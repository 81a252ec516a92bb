/*
 * Shows two pairs of pictures and leads along the I/O pages. F3 and F4 step to screens 5 and 12,
 * F2 opens the menu, and F1 goes to the run screen and then calls resyncBlink.
 */
#include "shell/Form11.h"

#include "core/System.h"
#include "shell/Navigation.h"

namespace pump {

Form11::Form11(System& sys)
    : FramedScreen(sys, kNumber, {
          image("Image4", {1800, 2760, 384, 5060}, "io:form11.left.lamps"),
          image("Image5", {2400, 2640, 2775, 5205}, "io:form11.left.list"),
          image("Image6", {5520, 2760, 384, 5060}, "io:form11.right.lamps"),
          image("Image7", {6240, 2640, 2775, 5205}, "io:form11.right.list"),
      }) {
    onKey(1, &Form11::goHome);
    onKey(2, &Form11::goMenu);
    onKey(3, &Form11::previousPage);
    onKey(4, &Form11::nextPage);
}

void Form11::goHome() {
    sys.goTo(3);
    resyncBlink(sys);
}

void Form11::goMenu() { sys.goTo(4); }

void Form11::previousPage() { sys.goTo(5); }

void Form11::nextPage() { sys.goTo(12); }

}  // namespace pump
