#pragma once
// The three tables of the CAN remote control, each shown on two pages: valve currents
// fast and slow (a minimum and a maximum per valve direction, with a current readout)
// and boom linearity (a rising and a falling value per direction).

#include <string_view>

namespace pump {

enum class TuningKind {
    // Leaving a page puts its cursor back on the first cell; the page that is entered
    // is given its cursor by whoever shows it.
    ValveCurrent,
    // The pages keep cursor and selection when left and put the cursor on their first
    // cell themselves when first shown.
    BoomLinearity,
};

struct ValveTuningScreen {
    TuningKind kind;
    int page1;
    int page2;
    // Every row's first and second field, at start and after restoreDefaults.
    std::string_view designFirst, designSecond;
    std::string_view restoreFirst, restoreSecond;
};

inline constexpr ValveTuningScreen kFastCurrents{TuningKind::ValveCurrent, 17, 18, "35000", "55000", "35000", "55000"};
inline constexpr ValveTuningScreen kSlowCurrents{TuningKind::ValveCurrent, 19, 21, "20000", "35000", "20000", "35000"};
inline constexpr ValveTuningScreen kBoomLinearity{TuningKind::BoomLinearity, 22, 23, "00000", "00000", "10000", "10000"};

}  // namespace pump
