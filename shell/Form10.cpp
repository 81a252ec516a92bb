/*
 * Builds the last nine rows of the initial parameters and runs the F6 walk over them. Seven rows
 * hold a choice of two texts; the other two hold a pump number and a country code, whose digits F6
 * visits one at a time. setupNavRow says where the walk stands, while setupEditRow tells F4 and F5
 * what to change; the two differ while digits are being walked. A full round takes twenty presses:
 * six through the text rows, ten pump digits, three country digits and one back to the first row.
 */
#include "shell/Form10.h"

#include "core/DigitEditor.h"
#include "core/System.h"
#include "shell/InitialParameters.h"

namespace pump {

namespace {

struct RowDesign {
    const char* name;
    int nameWidth;
};

// The index is the row number used throughout the class; the printed number is 11 higher, so index
// 7 is row 18.
constexpr std::array<RowDesign, 9> kDesign{{
    {"11、单侧支撑功能", 2055},
    {"12、防倾翻控制", 1935},
    {"13、泵车水平检测", 2055},
    {"14、水位传感器", 2055},
    {"15、臂架减震", 1935},
    {"16、安装GPS", 1695},
    {"17、智能臂架", 1575},
    {"18、砼泵编号", 1695},
    {"19、使用国家代码", 2055},
}};

// Rows 11 to 17: the text that pageToggle 1 shows, the text that 0 shows, the start text.
struct TextRow {
    const char* whenOne;
    const char* whenZero;
    const char* start;
};

// Each start text must be one of the row's two texts. Row 12 starts on its whenZero text and the
// others on whenOne, so pageToggle alone does not tell what a row shows.
constexpr std::array<TextRow, Form10::kTextRows> kTwoTextRows{{
    {"有", "无", "有"},
    {"有压力传感器", "无", "无"},
    {"倾角传感器", "无", "倾角传感器"},
    {"水流开关", "液位开关", "水流开关"},
    {"有", "无", "有"},
    {"有", "无", "有"},
    {"有", "无", "有"},
}};

// Built once, on the first call, and shared from then on.
const std::array<ChoiceField, Form10::kTextRows>& fields() {
    static const std::array<ChoiceField, Form10::kTextRows> f = [] {
        auto two = [](int i) {
            const TextRow& r = kTwoTextRows[std::size_t(i)];
            return ChoiceField::twoText(r.whenOne, r.whenZero);
        };
        // Row 13's value keeps its back colour when it changes.
        return std::array<ChoiceField, Form10::kTextRows>{two(0), two(1), two(2).captionOnly(), two(3),
                                                          two(4), two(5), two(6)};
    }();
    return f;
}

constexpr Rect cell(int x, int y) { return {x, y, 215, 260}; }

Control digitBox(std::string_view id, int x, int y, std::string_view text) {
    return textBox(id, cell(x, y), text).border(false).font(fonts::song12);
}

std::vector<Control> content() {
    std::vector<Control> out;
    for (int i = 0; i < int(kDesign.size()); ++i) {
        const int y = 3000 + 480 * i;
        Control name = OptionRow::name(i, 2640, y, kDesign[std::size_t(i)].nameWidth, kDesign[std::size_t(i)].name);
        if (i == 0) name.fore(colours::black);
        out.push_back(std::move(name));
    }
    for (int i = 0; i < Form10::kTextRows; ++i)
        out.push_back(OptionRow::value(i, 5400, 3000 + 480 * i, kTwoTextRows[std::size_t(i)].start));
    // The frames behind the digit boxes of rows 18 and 19.
    out.push_back(OptionRow::value(Form10::kPumpNoRow, 5400, 6340));
    out.push_back(OptionRow::value(Form10::kCountryRow, 5400, 6820));

    // 07BC52921618: ten digit cells with the fixed letters B and C after the second.
    const char* pumpDigits = "0752921618";
    // The first two digits stand at 6240 and 6360, the letters at 6480 and 6600, and the third
    // digit at 6720. The letters belong to Text2, so the digits keep the unbroken indexes 0 to 9
    // that the walk relies on.
    int x = 6240;
    for (int k = 0; k < 10; ++k) {
        if (k == 2) {
            out.push_back(digitBox("Text2(0)", x, 6400, "B"));
            out.push_back(digitBox("Text2(1)", x + 120, 6400, "C"));
            x += 240;
        }
        out.push_back(digitBox("Text1(" + std::to_string(k) + ")", x, 6400, std::string(1, pumpDigits[k])));
        x += 120;
    }
    const char* countryDigits = "086";
    for (int k = 0; k < 3; ++k)
        out.push_back(digitBox("Text3(" + std::to_string(k) + ")", 6720 + 120 * k, 6890,
                               std::string(1, countryDigits[k])));
    return out;
}

}  // namespace

Form10::Form10(System& sys) : FramedScreen(sys, kNumber, content()) {
    exposeVariable("setupNavRow", setupNavRow);
    exposeVariable("setupEditRow", setupEditRow);
    exposeVariable("setupLastRow", setupLastRow);
    exposeVariable("pageToggle", pageToggle);
    exposeVariable("pumpNoStep", pumpNoStep);
    exposeVariable("pumpNoCursor", pumpNoCursor);
    exposeVariable("countryStep", countryStep);
    exposeVariable("countryCursor", countryCursor);
    onKey(1, &Form10::save);
    onKey(2, &Form10::goF2);
    onKey(4, &Form10::changeUp);
    onKey(5, &Form10::changeDown);
    onKey(6, &Form10::walk);
}

void Form10::load() {
    OptionRow::valueOf(*this, 0).setCaption(kTwoTextRows[0].start);
    OptionRow::select(*this, 0);
}

void Form10::save() { saveInitialParameters(sys); }

// Unselects the row the last F6 left in setupLastRow, which during the digit walk is
// not the row shown selected; nothing else is repainted.
void Form10::goF2() {
    sys.goTo(9);
    OptionRow::unselect(*this, setupLastRow);
}

void Form10::changeUp() { change(true); }
void Form10::changeDown() { change(false); }

// On a text row the direction is ignored, so F4 and F5 do the same, and all seven rows share one
// pageToggle. Past the text rows, whatever is not the pump number is taken as the country code.
void Form10::change(bool up) {
    if (setupEditRow < kTextRows) {
        fields()[std::size_t(setupEditRow)].applyToggle(OptionRow::valueOf(*this, setupEditRow), pageToggle);
        return;
    }
    Control& c = setupEditRow == kPumpNoRow ? pumpCell(pumpNoCursor) : countryCell(countryCursor);
    if (up)
        DigitEditor::stepUp(c);
    else
        DigitEditor::stepDown(c);
}

void Form10::walk() {
    if (setupNavRow < kTextRows - 1) {
        OptionRow::unselect(*this, setupNavRow);
        ++setupNavRow;
        OptionRow::select(*this, setupNavRow);
        setupEditRow = setupNavRow;
    } else if (setupNavRow == kTextRows - 1) {
        walkPumpNumber();
    } else if (setupNavRow == kPumpNoRow) {
        walkCountryCode();
    } else {
        // Back to the first row. countryStep must return to 0 here, or the next round would enter
        // the country code at its last digit.
        setupNavRow = 0;
        OptionRow::select(*this, 0);
        OptionRow::valueOf(*this, kCountryRow).setBack(OptionRow::unselectedValueBack);
        OptionRow::nameOf(*this, kCountryRow).setFore(colours::black);
        countryStep = 0;
        countryCursor = 0;
        countryCell(2).setColours(Plain);
        setupEditRow = 0;
    }
    setupLastRow = setupNavRow;
}

// setupNavRow stays on row 17 until the last pump-number digit is reached.
void Form10::walkPumpNumber() {
    OptionRow::select(*this, kPumpNoRow);
    OptionRow::unselect(*this, kTextRows - 1);
    // Set on the first press, although setupNavRow still names row 17, so that F4 and F5 change
    // digits at once.
    setupEditRow = kPumpNoRow;
    if (pumpNoStep == 0) {
        pumpCell(0).setColours(SetupHighlight);
        pumpNoCursor = 0;
        // pumpNoStep is the cell the next press will reach: 1 after the first press, 9 after the
        // ninth.
        pumpNoStep = 1;
    } else if (pumpNoStep < 9) {
        DigitEditor::moveCursor(pumpCell(pumpNoStep - 1), pumpCell(pumpNoStep), SetupHighlight, pumpNoCursor,
                                pumpNoStep);
        ++pumpNoStep;
    } else {
        DigitEditor::moveCursor(pumpCell(8), pumpCell(9), SetupHighlight, pumpNoCursor, 9);
        // The tenth press reaches the last digit; only now does the next F6 go on to the country
        // code.
        setupNavRow = kPumpNoRow;
    }
}

void Form10::walkCountryCode() {
    OptionRow::valueOf(*this, kPumpNoRow).setBack(OptionRow::unselectedValueBack);
    OptionRow::nameOf(*this, kPumpNoRow).setFore(colours::black);
    OptionRow::select(*this, kCountryRow);
    // Runs on every press of this walk, but only the first finds the last pump digit still
    // highlighted.
    pumpCell(9).setColours(Plain);
    if (countryStep == 0) {
        countryCell(0).setColours(SetupHighlight);
        countryCursor = 0;
        countryStep = 1;
    } else if (countryStep == 1) {
        DigitEditor::moveCursor(countryCell(0), countryCell(1), SetupHighlight, countryCursor, 1);
        countryStep = 2;
    } else {
        countryCell(0).setColours(Plain);
        DigitEditor::moveCursor(countryCell(1), countryCell(2), SetupHighlight, countryCursor, 2);
        // The third press ends the walk, so the next F6 takes the wrap-around branch of walk().
        setupNavRow = kCountryRow;
    }
    // Readies the pump number for the next round, which then starts again from its first cell.
    pumpNoStep = 0;
    setupEditRow = kCountryRow;
}

}  // namespace pump
