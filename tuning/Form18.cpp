/*
 * Gives the fast valve-current table a four-row layout, with all behaviour left to TuningPage.
 */
#include "tuning/Form18.h"

namespace pump {

namespace {

// Rows are handled in pairs, so four rowY entries need two markerY entries and two separators.
const TuningPageDesign kDesign{
    kFastCurrents,
    Form18::kNumber,
    {
        .rowY = {2880, 3360, 4200, 4680},
        .captionX = 2640, .firstX = 4200, .middleX = 5280, .secondX = 5880,
        .currentLabelX = 6840, .currentBoxX = 7680,
        .markerX = 8280, .markerY = {3000, 4320},
        .lines = {{"Line4", 3840}, {"Line1", 5160}},
        .lineFrom = 2640, .lineTo = 8316,
        .footerY = 5400, .footerX = 2640, .restoreX = 6600, .restoreWidth = 1410,
    },
};

}  // namespace

Form18::Form18(System& sys) : TuningPage(sys, kDesign) {}

}  // namespace pump
