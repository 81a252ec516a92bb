#include "shell/Form2.h"

#include "core/System.h"

namespace pump {

Form2::Form2(System& sys)
    : FramedScreen(sys, kNumber, {
          label("Label1", {3000, 7560, 5775, 375}, "正在与QARN检验本地参数设置...")
              .font(fonts::song14).fore(colours::blue).back(colours::white).centred(),
          timer("Timer1", 1000, true),  // BootTimer
      }) {
    onTick("Timer1", &Form2::bootTick);
}

// Fires once: the start-up ends on the first setup page.
void Form2::bootTick() {
    sys.goTo(9);
    ctl("Timer1").setEnabled(false);
}

}  // namespace pump
