#include "parameters/Form15.h"

#include "core/System.h"

namespace pump {

Form15::Form15(System& sys)
    : FramedScreen(sys, kNumber, {
          // AntiTipDampingFlag, set by the save of the initial parameters.
          label("Label2", {1800, 2880, 495, 615}, "Label2").hidden(),
      }) {
}

}  // namespace pump
