// The factory of the 27 screens.
#include <stdexcept>

#include "core/System.h"
#include "shell/Form1.h"
#include "shell/Form2.h"
#include "shell/Form3.h"
#include "shell/Form4.h"
#include "shell/Form5.h"
#include "shell/Form6.h"
#include "shell/Form7.h"
#include "parameters/Form8.h"
#include "shell/Form9.h"
#include "shell/Form10.h"
#include "shell/Form11.h"
#include "shell/Form12.h"
#include "shell/Form13.h"
#include "shell/Form14.h"
#include "parameters/Form15.h"
#include "parameters/Form16.h"
#include "tuning/Form17.h"
#include "tuning/Form18.h"
#include "tuning/Form19.h"
#include "parameters/Form20.h"
#include "tuning/Form21.h"
#include "tuning/Form22.h"
#include "tuning/Form23.h"
#include "parameters/Form24.h"
#include "shell/Form25.h"
#include "shell/Form26.h"
#include "parameters/Form27.h"

namespace pump {

// Turns a screen number from 1 to 27 into a new object of the form class with that number, built
// on the given System and handed over as an owned Screen. Each call constructs another instance
// and nothing is kept here, so a caller that wants a form to keep its state must hold on to the
// pointer. A number outside the range throws instead of giving back null.
std::unique_ptr<Screen> createScreen(System& sys, int n) {
    // The class has to be known at compile time, so each number needs its own case. A further
    // screen takes an include above and a case here.
    switch (n) {
    case 1: return std::make_unique<Form1>(sys);
    case 2: return std::make_unique<Form2>(sys);
    case 3: return std::make_unique<Form3>(sys);
    case 4: return std::make_unique<Form4>(sys);
    case 5: return std::make_unique<Form5>(sys);
    case 6: return std::make_unique<Form6>(sys);
    case 7: return std::make_unique<Form7>(sys);
    case 8: return std::make_unique<Form8>(sys);
    case 9: return std::make_unique<Form9>(sys);
    case 10: return std::make_unique<Form10>(sys);
    case 11: return std::make_unique<Form11>(sys);
    case 12: return std::make_unique<Form12>(sys);
    case 13: return std::make_unique<Form13>(sys);
    case 14: return std::make_unique<Form14>(sys);
    case 15: return std::make_unique<Form15>(sys);
    case 16: return std::make_unique<Form16>(sys);
    case 17: return std::make_unique<Form17>(sys);
    case 18: return std::make_unique<Form18>(sys);
    case 19: return std::make_unique<Form19>(sys);
    case 20: return std::make_unique<Form20>(sys);
    case 21: return std::make_unique<Form21>(sys);
    case 22: return std::make_unique<Form22>(sys);
    case 23: return std::make_unique<Form23>(sys);
    case 24: return std::make_unique<Form24>(sys);
    case 25: return std::make_unique<Form25>(sys);
    case 26: return std::make_unique<Form26>(sys);
    case 27: return std::make_unique<Form27>(sys);
    // Reached by 0, by negative numbers and by 28 upwards; the number goes into the message, as in
    // "no screen Form28".
    default: throw std::out_of_range("no screen Form" + std::to_string(n));
    }
}

}  // namespace pump
