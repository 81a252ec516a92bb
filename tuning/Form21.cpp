/*
 * Gives the slow valve-current table a four-row layout for TuningPage.
 */
#include "tuning/Form21.h"

namespace pump {

namespace {

// The number must differ from the table's page1, or rows() would ask for eight rowY entries where
// four are given.
const TuningPageDesign kDesign{
    kSlowCurrents,
    Form21::kNumber,
    {
        .rowY = {2880, 3360, 4200, 4680},
        .captionX = 2520, .firstX = 4200, .middleX = 5160, .secondX = 5760,
        .currentLabelX = 6720, .currentBoxX = 7440,
        .markerX = 8160, .markerY = {3000, 4320},
        .lines = {{"Line1(0)", 3840}, {"Line1(1)", 5160}},
        .lineFrom = 2520, .lineTo = 8196,
        .footerY = 5400, .footerX = 2520, .restoreX = 6480, .restoreWidth = 1410,
    },
};

}  // namespace

Form21::Form21(System& sys) : TuningPage(sys, kDesign) {}

}  // namespace pump
