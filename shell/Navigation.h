#pragma once
// The extra steps that screens perform on their way to another screen.

#include <initializer_list>

#include "core/System.h"

namespace pump {

// On the way back to the run screen: BlinkTimer follows ForcedPumpingFlag (Form3
// Label20's text colour): enabled if red, disabled if green, left alone otherwise.
void resyncBlink(System& sys);

// Repaints the function menu for the way back: item 0 red, the items named light green.
// Its cursor is not touched.
void resetFunctionMenu(System& sys, std::initializer_list<int> lightGreenItems);

// What the two callers do to the password screen on entry.
enum class PasswordOrigin { FunctionMenu, InformationPage };
void armPasswordScreen(System& sys, PasswordOrigin origin);

}  // namespace pump
