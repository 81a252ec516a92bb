#pragma once
// The machine configuration of the setup pages Form9 (rows 1 to 10) and Form10 (rows 11
// to 19). It lives in those pages' captions and digit boxes alone; the save hands it to
// the screens that show it or depend on it.

#include "core/System.h"

namespace pump {

// Form10's F1: shows the run screen, copies the rows into the information pages, and sets
// from them the run screen's greyed figures and level picture, the function menu's
// colours, and the reversing-type and anti-tipping/damping flags.
void saveInitialParameters(System& sys);

// False exactly when rows 12 (anti-tipping control) and 15 (boom damping) both read "无";
// asked of the setup page's live captions, not of the flag the save sets.
bool antiTipDampingConfigured(System& sys);

}  // namespace pump
