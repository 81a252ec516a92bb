#pragma once

#include <array>
#include <string>

#include "shell/Frame.h"
#include "shell/OptionRow.h"

namespace pump {

// Initial parameters, page 2: rows 11 to 17 (two texts each), the pump number (row 18)
// and the country code (row 19). F6 walks from row to row and, on rows 18 and 19, from
// digit to digit; F4 and F5 act on the row the walk last set; F1 saves, F2 turns back.
class Form10 : public FramedScreen {
public:
    static constexpr int kNumber = 10;
    static constexpr int kTextRows = 7;
    static constexpr int kPumpNoRow = 7;
    static constexpr int kCountryRow = 8;
    explicit Form10(System& sys);

    // Rows 18 and 19 joined into text; written anew by every save.
    std::string pumpNumber;
    std::string countryCode;

private:
    void load() override;
    void save();
    void goF2();
    void changeUp();
    void changeDown();
    void change(bool up);
    void walk();
    void walkPumpNumber();
    void walkCountryCode();

    Control& pumpCell(int k) { return ctl("Text1", k); }
    Control& countryCell(int k) { return ctl("Text3", k); }

    int setupNavRow = 0;
    int setupEditRow = 0;
    int setupLastRow = 0;
    int pageToggle = 0;
    int pumpNoStep = 0;
    int pumpNoCursor = 0;
    int countryStep = 0;
    int countryCursor = 0;
};

}  // namespace pump
