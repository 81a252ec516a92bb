#pragma once
// A hidden label whose colour carries a yes/no value between screens: red one value,
// green the other, any other colour (its design colour) neither, in which case a reader
// does nothing.

#include "core/Colour.h"

namespace pump {

enum class Flag { Red, Green, Neither };

inline Flag flagOf(Colour c) {
    if (c == colours::red) return Flag::Red;
    if (c == colours::green) return Flag::Green;
    return Flag::Neither;
}

inline Colour flagColour(bool red) { return red ? colours::red : colours::green; }

}  // namespace pump
