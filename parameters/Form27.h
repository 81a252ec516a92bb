#pragma once

#include "parameters/FieldKeyMap.h"
#include "shell/Frame.h"

namespace pump {

// The anti-tipping and boom-damping page: a fixed outrigger block that no key reaches,
// and the boom-damping row of two five-digit fields (energising time, phase angle)
// edited with the field key map. Leaving keeps everything: a later visit shows the
// page as it was left, a selected restore item included.
class Form27 : public FramedScreen {
public:
    static constexpr int kNumber = 27;
    explicit Form27(System& sys);

protected:
    void load() override;

private:
    void goHome();
    void goMenu();
    void moveInField();
    void stepDigit();
    void nextField();

    FieldCursor cursor;
    FieldKeyMap keyMap{*this, cursor};
};

}  // namespace pump
