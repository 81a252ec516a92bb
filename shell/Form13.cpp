/*
 * Shows one I/O page made of a picture and two drawn controls; F3 and F4 lead to screens 12 and
 * 14.
 */
#include "shell/Form13.h"

#include "core/System.h"
#include "shell/Navigation.h"

namespace pump {

// The picture ends at 2760 + 1815 = 4575, so the circle and text box at 4600 sit just below it.
Form13::Form13(System& sys)
    : FramedScreen(sys, kNumber, {
          image("Image4", {2040, 2760, 6615, 1815}, "io:form13.points"),
          shape("Shape1", {2050, 4600, 375, 375}, ShapeKind::Circle).filled(colours::darkGrey),
          textBox("Text1", {2602, 4600, 2611, 400}, " 臂架阀/DT3 B205").font(fonts::song14),
      }) {
    onKey(1, &Form13::goHome);
    onKey(2, &Form13::goMenu);
    onKey(3, &Form13::previousPage);
    onKey(4, &Form13::nextPage);
}

void Form13::goHome() {
    sys.goTo(3);
    resyncBlink(sys);
}

void Form13::goMenu() { sys.goTo(4); }

void Form13::previousPage() { sys.goTo(12); }

void Form13::nextPage() { sys.goTo(14); }

}  // namespace pump
