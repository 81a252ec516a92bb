/*
 * Gives the boom linearity table its eight-row layout, with the editing left to TuningPage.
 */
#include "tuning/Form22.h"

namespace pump {

namespace {

// currentLabelX and currentBoxX stay 0 here; content() reads them only for a table of kind
// ValveCurrent.
const TuningPageDesign kDesign{
    kBoomLinearity,
    Form22::kNumber,
    {
        .rowY = {2640, 3120, 3840, 4320, 5160, 5640, 6480, 6960},
        .captionX = 2760, .firstX = 4560, .middleX = 5640, .secondX = 6480,
        .markerX = 8040, .markerY = {2880, 4080, 5400, 6720},
        .lines = {{"Line1(0)", 3600}, {"Line1(1)", 4800}, {"Line1(2)", 6200}, {"Line1(3)", 7440}},
        .lineFrom = 2760, .lineTo = 8436,
        .footerY = 7680, .footerX = 2760, .restoreX = 6720, .restoreWidth = 1410,
    },
};

}  // namespace

Form22::Form22(System& sys) : TuningPage(sys, kDesign) {}

}  // namespace pump
