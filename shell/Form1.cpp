#include "shell/Form1.h"

#include "core/System.h"

namespace pump {

Form1::Form1(System& sys)
    : FramedScreen(sys, kNumber, {
          timer("Timer1", 1000, true),  // SplashTimer
      }) {
    onTick("Timer1", &Form1::splashTick);
}

// Fires once: on to the boot message.
void Form1::splashTick() {
    sys.goTo(2);
    ctl("Timer1").setEnabled(false);
}

}  // namespace pump
