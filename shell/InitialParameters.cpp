/*
 * Passes the configuration on from the two setup pages to the screens that depend on it. The
 * captions are the data: a choice is recognised by comparing its text with a fixed word such as
 * "无", so a changed option text must be changed here too.
 */
#include "shell/InitialParameters.h"

#include "core/DigitEditor.h"
#include "core/FlagLabel.h"
#include "shell/Form10.h"
#include "shell/Form9.h"
#include "shell/Navigation.h"

namespace pump {

namespace {

constexpr int kRunScreen = 3;
constexpr int kInfoPage1 = 6;
constexpr int kInfoPage2 = 7;
constexpr int kParamMenu = 15;
constexpr int kPumpingParams = 24;

// Row 18 in screen order: two digits, the fixed letters, eight digits.
constexpr DigitField kPumpNoHead{"Text1", 0, 2};
constexpr DigitField kPumpNoLetters{"Text2", 0, 2};
// Continues in the same box array as the head: boxes 0 and 1 are the head, 2 to 9 the tail.
constexpr DigitField kPumpNoTail{"Text1", 2, 8};
constexpr DigitField kCountryCode{"Text3", 0, 3};

}  // namespace

void saveInitialParameters(System& sys) {
    auto& page1 = sys.form<Form9>();
    auto& page2 = sys.form<Form10>();
    auto row = [](Screen& page, int i) -> const std::string& { return page.ctl("Label1", i).caption(); };

    // Both texts are composed before the copying below, which reads them for information page 2.
    page2.pumpNumber = kPumpNoHead.text(page2) + kPumpNoLetters.text(page2) + kPumpNoTail.text(page2);
    page2.countryCode = kCountryCode.text(page2);

    sys.goTo(kRunScreen);
    resetFunctionMenu(sys, {4});

    Screen& info1 = sys.screen(kInfoPage1);
    for (int i = 0; i < 9; ++i) info1.ctl("Label1", i).setCaption(row(page1, i));
    Screen& info2 = sys.screen(kInfoPage2);
    // Information page 1 holds nine rows, so row 10 moves to page 2. Index i of Form10 is row 11 +
    // i; index 6 is row 17.
    info2.ctl("Label2").setCaption(row(page1, 9));
    for (int i = 0; i < 7; ++i) info2.ctl("Label1", i).setCaption(row(page2, i));
    info2.ctl("Label1", 7).setCaption(page2.pumpNumber);
    info2.ctl("Label1", 8).setCaption(page2.countryCode);

    Screen& run = sys.screen(kRunScreen);
    const Colour position = row(page2, 5) == "无" ? colours::grey : colours::black;
    run.ctl("Label9", 6).setFore(position);
    run.ctl("Label9", 7).setFore(position);
    run.ctl("Label9", 3).setFore(row(page1, 7) == "接近开关" ? colours::grey : colours::black);
    const bool level = row(page2, 2) != "无";
    for (const char* id : {"Image5", "Label5", "Label6", "Label7", "Label8"}) run.ctl(id).setVisible(level);

    // A caption that matches neither word leaves the flag as it was.
    const std::string& hydraulics = row(page1, 5);
    if (hydraulics == "电控换向")
        sys.screen(kPumpingParams).ctl("Label4").setBack(flagColour(true));
    else if (hydraulics == "液压换向")
        sys.screen(kPumpingParams).ctl("Label4").setBack(flagColour(false));

    // The flag is inverted: it is set when neither function is configured.
    sys.screen(kParamMenu).ctl("Label2").setBack(flagColour(!antiTipDampingConfigured(sys)));
}

bool antiTipDampingConfigured(System& sys) {
    Screen& page2 = sys.screen(Form10::kNumber);
    return !(page2.ctl("Label1", 1).caption() == "无" && page2.ctl("Label1", 4).caption() == "无");
}

}  // namespace pump
