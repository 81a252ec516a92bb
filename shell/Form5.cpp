/*
 * Starts the I/O chain with two pairs of pictures. F4 goes on to screen 11, F2 to the menu and F1
 * to the run screen; F3 is not bound, since no page comes before this one.
 */
#include "shell/Form5.h"

#include "core/System.h"
#include "shell/Navigation.h"

namespace pump {

Form5::Form5(System& sys)
    : FramedScreen(sys, kNumber, {
          image("Image3", {1800, 2760, 384, 5060}, "io:form5.left.lamps"),
          image("Image2", {2400, 2640, 2775, 5205}, "io:form5.left.list"),
          image("Image5", {5520, 2760, 384, 5060}, "io:form5.right.lamps"),
          image("Image4", {6120, 2640, 2895, 5205}, "io:form5.right.list"),
      }) {
    onKey(1, &Form5::goHome);
    onKey(2, &Form5::goMenu);
    onKey(4, &Form5::nextPage);
}

void Form5::goHome() {
    sys.goTo(3);
    resyncBlink(sys);
}

void Form5::goMenu() { sys.goTo(4); }

void Form5::nextPage() { sys.goTo(11); }

}  // namespace pump
