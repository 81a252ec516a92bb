/*
 * Gives the slow valve-current table its eight-row layout, which TuningPage turns into controls.
 */
#include "tuning/Form19.h"

namespace pump {

namespace {

// Each separator lies below its pair: the row at 3120 is 255 high and ends at 3375, the line is at
// 3600 and the next pair starts at 3840.
const TuningPageDesign kDesign{
    kSlowCurrents,
    Form19::kNumber,
    {
        .rowY = {2640, 3120, 3840, 4320, 5160, 5640, 6480, 6960},
        .captionX = 2400, .firstX = 4080, .middleX = 5040, .secondX = 5640,
        .currentLabelX = 6600, .currentBoxX = 7320,
        .markerX = 8160, .markerY = {2760, 3960, 5280, 6600},
        .lines = {{"Line1(0)", 3600}, {"Line1(1)", 4800}, {"Line1(2)", 6120}, {"Line1(3)", 7440}},
        .lineFrom = 2400, .lineTo = 8076,
        .footerY = 7680, .footerX = 2400, .restoreX = 6360, .restoreWidth = 1410,
    },
};

}  // namespace

Form19::Form19(System& sys) : TuningPage(sys, kDesign) {}

}  // namespace pump
