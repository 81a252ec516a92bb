/*
 * Gives the boom linearity table a four-row layout for TuningPage.
 */
#include "tuning/Form23.h"

namespace pump {

namespace {

// The first field's cells start at 4440, 4560 and so on to 4920, ahead of the middle label at
// 5520.
const TuningPageDesign kDesign{
    kBoomLinearity,
    Form23::kNumber,
    {
        .rowY = {2760, 3240, 4080, 4560},
        .captionX = 2640, .firstX = 4440, .middleX = 5520, .secondX = 6360,
        .markerX = 7920, .markerY = {3000, 4320},
        .lines = {{"Line1(0)", 3720}, {"Line1(1)", 5040}},
        .lineFrom = 2640, .lineTo = 8316,
        .footerY = 5280, .footerX = 2640, .restoreX = 6600, .restoreWidth = 1410,
    },
};

}  // namespace

Form23::Form23(System& sys) : TuningPage(sys, kDesign) {}

}  // namespace pump
