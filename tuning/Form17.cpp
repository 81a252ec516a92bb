/*
 * Gives the fast valve-current table its eight-row layout; TuningPage builds the controls from it
 * and handles the keys.
 */
#include "tuning/Form17.h"

namespace pump {

namespace {

// TuningPage keeps a reference to this design, so it has to live as long as the page does.
const TuningPageDesign kDesign{
    kFastCurrents,
    Form17::kNumber,
    {
        .rowY = {2760, 3240, 3960, 4440, 5280, 5760, 6600, 7080},
        .captionX = 2280, .firstX = 3960, .middleX = 4920, .secondX = 5640,
        .currentLabelX = 6480, .currentBoxX = 7320,
        .markerX = 8040, .markerY = {2880, 4080, 5400, 6720},
        .lines = {{"Line1", 3720}, {"Line2", 4920}, {"Line3", 6240}, {"Line4", 7560}},
        .lineFrom = 2280, .lineTo = 7956,
        .footerY = 7800, .footerX = 2280, .restoreX = 6240, .restoreWidth = 1404,
    },
};

}  // namespace

Form17::Form17(System& sys) : TuningPage(sys, kDesign) {}

}  // namespace pump
