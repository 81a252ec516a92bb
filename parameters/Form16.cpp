/*
 * Runs a settings page of fourteen rows on which one mark at a time shows what the keys act on.
 * navRow selects the row: F6 advances it, enterRow() moves the mark and showStrip() picks the
 * matching legend, while F4 and F5 act by its value. The five-cell fields and the two shorter
 * digit groups share cursor.cursorCell, the ratio has ratioDigit, and the two pairs find their
 * marked cell by its colour. The captions of Label2 and Label4 double as state, deciding whether
 * their digit group is shown and whether F6 stops there.
 */
#include "parameters/Form16.h"

#include <array>
#include <string>

#include "core/DigitEditor.h"
#include "core/FlagLabel.h"
#include "core/System.h"
#include "shell/OptionRow.h"

namespace pump {

namespace {

// The rows, in the order F6 walks them.
enum Row {
    kMinField = 0,
    kMaxField = 1,
    kIdleChoice = 2,
    kIdleDigits = 3,
    kEnergyChoice = 4,
    kEnergyDigits = 5,
    kZeroPoint = 6,
    kFirstPair = 7,
    kSecondPair = 8,
    kRatio = 9,
    kSpeedChoice = 10,
    kRetractField = 11,
    kPreheatField = 12,
    kRestoreRow = 13,
};

// The start digits of Text1(0) to Text1(33), which are also the defaults the restore writes.
constexpr std::string_view kStartDigits = "10000" "55000" "600" "1200" "12" "13" "16" "1" "45000" "25000";

// A run of cells standing 120 twips apart.
struct CellRun {
    // Index in Text1 of the leftmost cell. The run {10, 3, 7080, 3120} places cells 10, 11 and 12
    // at x 7080, 7200 and 7320.
    int first;
    int count;
    int x;
    int y;
};

// The runs must cover indexes 0 to 33 once each, since an index also picks the cell's start digit.
constexpr std::array<CellRun, 10> kCellRuns{{
    {0, 5, 4800, 2640},
    {5, 5, 6840, 2640},
    {10, 3, 7080, 3120},
    {13, 4, 7200, 3720},
    {17, 2, 5160, 4920},
    {19, 2, 6360, 4920},
    {21, 2, 5400, 5520},
    {23, 1, 6000, 5520},  // the ratio's third digit, after its "、"
    {24, 5, 5400, 6720},
    {29, 5, 5400, 7320},
}};

// The four five-cell fields edited with the field key map's in-field step, and its
// next-field step from the Min field to the Max field. The page's restore is its own,
// and the action legend is hidden on every row these steps serve.
const FieldTable kFields{"Text1", 34, "Label8", "Image5", {}};

const char* const kSoftKeyLegend = "Image3";
const char* const kChoiceLegend = "Image4";
const char* const kActionLegend = "Image5";

const ChoiceField& idleChoice() {
    static const ChoiceField f = ChoiceField::pair("否", "是").captionOnly();
    return f;
}

// Listed by energySaveState, which counts down as the modes step on: 模式1, 模式2, 模式3, 否.
const ChoiceField& energyChoice() {
    // The state is an index into this list: from 0 it steps to 3 (模式2), 2 (模式3), 1 (否) and back to
    // 0.
    static const ChoiceField f = ChoiceField::list({"模式1", "否", "模式3", "模式2"}).captionOnly();
    return f;
}

const ChoiceField& speedChoice() {
    static const ChoiceField f = ChoiceField::pair("分动箱速度", "发动机速度").captionOnly();
    return f;
}

const char* stripOf(int row) {
    switch (row) {
    case kIdleChoice:
    case kEnergyChoice:
    case kSpeedChoice: return kChoiceLegend;
    case kZeroPoint:
    case kRestoreRow: return kActionLegend;
    // The rows made of digit cells.
    default: return kSoftKeyLegend;
    }
}

Control text(std::string_view id, int x, int y, int width, std::string_view caption) {
    return label(id, {x, y, width, 255}, caption).font(fonts::song12).back(colours::white);
}

std::vector<Control> content() {
    std::vector<Control> out{
        text("Label1(0)", 2400, 2640, 2295, "1、DT0脉宽值：Min："),
        text("Label1(1)", 6120, 2640, 615, "Max："),
        text("Label1(2)", 2400, 3120, 1575, "2、提高怠速："),
        text("Label2", 4200, 3120, 375, "是"),
        text("Label3", 6000, 3120, 975, "提高至："),
        text("Label1(4)", 2400, 3720, 1575, "3、节能控制："),
        text("Label4", 4200, 3720, 615, "模式1"),
        text("Label5", 5880, 3720, 1215, "最低转速："),
        text("Label1(6)", 2400, 4320, 2055, "4、臂架零位校正："),
        text("Label1(12)", 4560, 4320, 1455, "编码器值432"),
        // The zero-point item: selectable, but no key acts on it.
        label("Label6", {7320, 4320, 1455, 255}, "设置为零点").font(fonts::song12).border().centred(),
        text("Label1(7)", 2400, 4920, 2295, "5、旋转编码器参数："),
        text("Label1(14)", 5640, 4920, 495, "位＋"),
        text("Label1(15)", 6960, 4920, 375, "λ"),
        text("Label1(8)", 2400, 5520, 2295, "6、旋转减速比："),
        text("Label1(19)", 5760, 5520, 135, "、"),
        text("Label1(9)", 2400, 6120, 2295, "7、速度控制基准："),
        text("Label7", 5400, 6120, 1215, "分动箱速度"),
        text("Label1(10)", 2400, 6720, 2295, "8、退活塞排量："),
        text("Label1(11)", 2400, 7320, 2295, "9、预热排量："),
        restoreDefaultsItem("Label8", {7320, 7320, 1575, 255}),
    };
    for (const CellRun& run : kCellRuns) {
        for (int d = 0; d < run.count; ++d) {
            const int i = run.first + d;
            out.push_back(digitCell("Text1(" + std::to_string(i) + ")", run.x + 120 * d, run.y,
                                    kStartDigits.substr(std::size_t(i), 1)));
        }
    }
    return out;
}

}  // namespace

Form16::Form16(System& sys) : FramedScreen(sys, kNumber, content()) {
    exposeVariable("navRow", navRow);
    exposeVariable("cursorCell", cursor.cursorCell);
    exposeVariable("digitInField", cursor.digitInField);
    exposeVariable("energySaveState", energySaveState);
    exposeVariable("ratioDigit", ratioDigit);
    onKey(1, &Form16::goHome);
    onKey(2, &Form16::goMenu);
    onKey(3, &Form16::goPage);
    onKey(4, &Form16::moveMark);
    onKey(5, &Form16::stepValue);
    onKey(6, &Form16::nextRow);
}

void Form16::load() { cell(0).setColours(Highlight); }

// Like goMenu(), changes neither row, cursor nor marks, so the page comes back as it was left.
void Form16::goHome() { sys.goTo(3); }

void Form16::goMenu() { sys.goTo(15); }

// Page 2 clears its cursor variables whenever it is left; this brings its marks in line
// with them: the first cell of the live table alone, the restore item unselected.
void Form16::goPage() {
    sys.goTo(24);
    Screen& page2 = sys.screen(24);
    const Flag reversing = flagOf(page2.ctl("Label4").back());
    // With neither flag colour there is no telling which table is live, so the marks stay as they
    // are.
    if (reversing == Flag::Neither) return;
    for (int i = 0; i < 30; ++i) page2.ctl("Text1", i).setColours(Plain);
    for (int i = 0; i < 70; ++i) page2.ctl("Text2", i).setColours(Plain);
    page2.ctl(reversing == Flag::Red ? "Text1" : "Text2", 0).setColours(Highlight);
    page2.ctl("Label3").setColours(Plain);
    page2.ctl("Image3").setVisible(true);
    page2.ctl("Image4").setVisible(false);
}

void Form16::nextRow() {
    navRow = (navRow + 1) % kRows;
    // A hidden digit group is passed over, 3 becoming 4 or 5 becoming 6. One extra step is enough,
    // as a choice row or the zero point follows, and it cannot run past the last row.
    if ((navRow == kIdleDigits && ctl("Label2").caption() == "否") ||
        (navRow == kEnergyDigits && ctl("Label4").caption() != "模式1"))
        ++navRow;
    enterRow();
    // Comes after enterRow(), so it has the last word on Image5, which nextField() also switches.
    showStrip(stripOf(navRow));
}

// The entry step of the selected row clears the mark of every row that can come before
// it, a passed-over hidden group included, and sets its own.
void Form16::enterRow() {
    int& cursorCell = cursor.cursorCell;
    switch (navRow) {
    case kMinField:
        // Row 0 is reached by F6 from the restore row, whose mark is removed here.
        ctl("Label8").setColours(Plain);
        cursorCell = 0;
        cursor.digitInField = 0;
        cell(0).setColours(Highlight);
        break;
    // The cursor is still in cells 0 to 4 and Label8 is Plain, so nextField() takes its ordinary
    // branch: from cell 3, digit 3, it goes to 3 - 3 + 5 = 5.
    case kMaxField: keyMap.nextField(kFields); break;
    case kIdleChoice:
        // The cursor still names the cell marked in the Max field, as the choice rows do not move
        // it.
        cell(cursorCell).setColours(Plain);
        markChoice("Label2", true);
        break;
    case kIdleDigits:
        markChoice("Label2", false);
        cursorCell = 10;
        cell(10).setColours(Highlight);
        break;
    case kEnergyChoice:
        markChoice("Label2", false);
        // F6 may come from the digits or, with them hidden, straight from the choice. Clearing
        // both marks covers either way, and the whole group is cleared because F4 may have left
        // the mark on any of its cells.
        for (int i = 10; i <= 12; ++i) cell(i).setColours(Plain);
        markChoice("Label4", true);
        break;
    case kEnergyDigits:
        markChoice("Label4", false);
        cursorCell = 13;
        cell(13).setColours(Highlight);
        break;
    case kZeroPoint:
        markChoice("Label4", false);
        // The same two ways in as for the energy choice: from the digits 13 to 16 or directly from
        // Label4.
        for (int i = 13; i <= 16; ++i) cell(i).setColours(Plain);
        ctl("Label6").setColours(Highlight);
        break;
    case kFirstPair:
        ctl("Label6").setColours(Plain);
        cell(17).setColours(Highlight);
        break;
    case kSecondPair:
        // F4 may have left the mark on either cell of the pair, so both are cleared.
        cell(17).setColours(Plain);
        cell(18).setColours(Plain);
        cell(19).setColours(Highlight);
        break;
    case kRatio:
        cell(19).setColours(Plain);
        cell(20).setColours(Plain);
        // Must agree with the cell marked next, because moveMark() clears the mark at 21 +
        // ratioDigit.
        ratioDigit = 0;
        cell(21).setColours(Highlight);
        break;
    case kSpeedChoice:
        for (int i = 21; i <= 23; ++i) cell(i).setColours(Plain);
        markChoice("Label7", true);
        break;
    case kRetractField:
        markChoice("Label7", false);
        cursorCell = 24;
        // cursorStep() wraps by this count, not by the cell number, so it must be 0 on a field's
        // first cell; the mark then runs from 24 to 28 and back to 24.
        cursor.digitInField = 0;
        cell(24).setColours(Highlight);
        break;
    case kPreheatField:
        // Needs the cursor as the retract field left it; only then may it move to 29.
        cell(cursorCell).setColours(Plain);
        cursorCell = 29;
        cursor.digitInField = 0;
        cell(29).setColours(Highlight);
        break;
    case kRestoreRow:
        cell(cursorCell).setColours(Plain);
        ctl("Label8").setColours(Highlight);
        break;
    }
}

void Form16::moveMark() {
    switch (navRow) {
    case kMinField:
    case kMaxField:
    case kRetractField:
    case kPreheatField: keyMap.cursorStep(kFields); break;
    // The groups of three and four cells cannot use cursorStep(), which wraps after five.
    case kIdleDigits: moveAcross(10, 12); break;
    case kEnergyDigits: moveAcross(13, 16); break;
    case kFirstPair: swapPair(17); break;
    case kSecondPair: swapPair(19); break;
    case kRatio:
        cell(21 + ratioDigit).setColours(Plain);
        // Runs 0, 1, 2, 0 over cells 21, 22 and 23; the last stands apart on the page but belongs
        // to the same number.
        ratioDigit = (ratioDigit + 1) % 3;
        cell(21 + ratioDigit).setColours(Highlight);
        break;
    case kRestoreRow: restoreDefaults(); break;
    default: break;  // the choices and the zero-point item, "执行" shown or not
    }
}

void Form16::stepValue() {
    switch (navRow) {
    case kMinField:
    case kMaxField:
    case kIdleDigits:
    case kEnergyDigits:
    case kRetractField:
    // These rows keep cursorCell on their marked cell. The pairs and the ratio leave it alone, so
    // below the cell is found by its colour instead.
    case kPreheatField: DigitEditor::stepUp(cell(cursor.cursorCell)); break;
    case kFirstPair: stepMarked(17, 2); break;
    case kSecondPair: stepMarked(19, 2); break;
    case kRatio: stepMarked(21, 3); break;
    case kIdleChoice: {
        Control& choice = ctl("Label2");
        idleChoice().flip(choice);
        // Must use the same caption test as nextRow(), or F6 would stop on hidden digits or pass
        // over visible ones.
        showGroup("Label3", 10, 12, choice.caption() == "是");
        break;
    }
    case kEnergyChoice: {
        Control& choice = ctl("Label4");
        // Takes the caption and energySaveState together, since the state is the caption's place
        // in the list.
        energyChoice().stepPrevious(choice, energySaveState);
        showGroup("Label5", 13, 16, choice.caption() == "模式1");
        break;
    }
    case kSpeedChoice: speedChoice().flip(ctl("Label7")); break;
    default: break;
    }
}

// Reached from the restore row alone, where no digit cell or choice is marked. Marking cell 0 and
// clearing Label8 therefore leaves a single mark, in step with navRow and the cursor both at 0.
void Form16::restoreDefaults() {
    navRow = kMinField;
    cursor.digitInField = 0;
    cursor.cursorCell = 0;
    ctl("Label2").setCaption("否");
    showGroup("Label3", 10, 12, false);
    ctl("Label4").setCaption("模式1");
    // 模式1 is entry 0 of the energy list; another value here would make the next F5 step from the
    // wrong mode.
    energySaveState = 0;
    showGroup("Label5", 13, 16, true);
    ctl("Label7").setCaption("分动箱速度");
    // Hidden cells are written too, so a group shown later already holds its defaults.
    for (int i = 0; i < int(kStartDigits.size()); ++i)
        cell(i).setCaption(std::string(kStartDigits.substr(std::size_t(i), 1)));
    cell(0).setColours(Highlight);
    ctl("Label8").setColours(Plain);
    showStrip(kSoftKeyLegend);
}

void Form16::showStrip(const char* strip) {
    // Shows the named strip and hides the other two, comparing the text of the names rather than
    // their pointers.
    for (const char* s : {kSoftKeyLegend, kChoiceLegend, kActionLegend}) ctl(s).setVisible(std::string_view(s) == strip);
}

void Form16::markChoice(const char* choice, bool selected) {
    // Only the text colour marks a choice; the background stays as it is, unlike with Highlight on
    // the cells.
    ctl(choice).setFore(selected ? colours::red : colours::black);
}

void Form16::moveAcross(int first, int last) {
    int& cursorCell = cursor.cursorCell;
    cell(cursorCell).setColours(Plain);
    // In cells 10 to 12 the mark goes 10, 11, 12, 10. The wrap tests for equality with last, so
    // the cursor must already be inside the group, which the row's entry step sees to.
    cursorCell = cursorCell == last ? first : cursorCell + 1;
    cell(cursorCell).setColours(Highlight);
}

// A pair keeps no cursor: the cell with red text is the marked one.
void Form16::swapPair(int first) {
    // For the pair at 17, red text on 17 moves the mark to 18; otherwise it goes to 17.
    const bool onFirst = cell(first).fore() == Highlight.fore;
    cell(onFirst ? first : first + 1).setColours(Plain);
    cell(onFirst ? first + 1 : first).setColours(Highlight);
}

void Form16::stepMarked(int first, int count) {
    for (int i = first; i < first + count; ++i) {
        // Steps the first red cell and stops; with none red, nothing changes. This relies on each
        // row's entry step leaving just one marked cell in its group.
        if (cell(i).fore() == Highlight.fore) {
            DigitEditor::stepUp(cell(i));
            return;
        }
    }
}

void Form16::showGroup(const char* caption, int first, int last, bool visible) {
    // The caption and its cells are switched together, with last included; digits and colours are
    // kept while hidden.
    ctl(caption).setVisible(visible);
    for (int i = first; i <= last; ++i) cell(i).setVisible(visible);
}

}  // namespace pump
