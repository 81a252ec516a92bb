#include "parameters/Form24.h"

#include "core/System.h"

namespace pump {

Form24::Form24(System& sys)
    : FramedScreen(sys, kNumber, {
          // ReversingTypeFlag, set by the save of the initial parameters.
          label("Label4", {2400, 7560, 615, 495}, "Label4").hidden(),
      }) {
}

}  // namespace pump
