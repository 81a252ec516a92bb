#include "tuning/Form21.h"

#include "core/System.h"

namespace pump {

Form21::Form21(System& sys) : FramedScreen(sys, kNumber, {}) {
}

}  // namespace pump
