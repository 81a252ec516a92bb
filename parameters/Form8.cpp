#include "parameters/Form8.h"

#include <string>
#include <vector>

#include "core/FlagLabel.h"
#include "core/PasswordSetting.h"
#include "core/System.h"
#include "shell/Navigation.h"

namespace pump {

namespace {

constexpr const char* kPrompt = "请按【确定】键开始输入密码";
constexpr const char* kEntering = "正在输入密码";
constexpr const char* kWrongCode = "密码错误！";

constexpr int kParamMenu = 15;
constexpr int kAntiTipItem = 2;

std::vector<Control> content() {
    std::vector<Control> c;
    for (int i = 0; i < Form8::kCells; ++i) {
        Control cell = textBox("Text1(" + std::to_string(i) + ")", {4920 + 240 * i, 4560, 255, 465}, "0")
                           .font(fonts::sansSerif13);
        if (i == 0) cell.colours(Plain);  // the others keep the window colours until an entry paints them
        c.push_back(std::move(cell));
    }
    c.push_back(label("Label1", {3720, 3600, 4215, 375}, "请输入密码")
                    .font(fonts::sansSerif18).fore(colours::green).centred());
    c.push_back(label("Label2", {3480, 5880, 4935, 375}, kPrompt)
                    .font(fonts::sansSerif18).fore(colours::red).centred());
    c.push_back(label("Label3", {2160, 3120, 615, 615}).hidden());  // OriginFlag
    c.push_back(label("Label4", {1800, 4080, 2055, 495}).hidden());
    return c;
}

// On the way into the parameter menu its anti-tipping item follows AntiTipDampingFlag:
// grey when neither anti-tipping control nor boom damping is fitted, light green
// otherwise. A selection on that item survives while the item is still offered; when the
// item is withdrawn the selection falls back to the first item, so the menu always opens
// with one item selected.
void paintAntiTipItem(System& sys) {
    Screen& menu = sys.screen(kParamMenu);
    Control& item = menu.ctl("Label1", kAntiTipItem);
    const bool wasSelected = item.back() == colours::red;
    switch (flagOf(menu.ctl("Label2").back())) {
    case Flag::Red:
        item.setBack(colours::grey);
        if (wasSelected) menu.ctl("Label1", 0).setBack(colours::red);
        break;
    case Flag::Green:
        if (!wasSelected) item.setBack(colours::lightGreen);
        break;
    case Flag::Neither: break;
    }
}

}  // namespace

Form8::Form8(System& sys)
    : FramedScreen(sys, kNumber, content()), keys_(*this, DigitField{"Text1", 0, kCells}, passwordCursor) {
    exposeVariable("passwordCursor", passwordCursor);
    exposeVariable("entryActive", entryActive);
    onKey(1, &Form8::goBack);
    onKey(3, &Form8::moveCursor);
    onKey(4, &Form8::stepUp);
    onKey(5, &Form8::stepDown);
    onKey(6, &Form8::confirm);
}

bool Form8::matches(std::string_view code, std::string_view password) {
    return passwordValueProblem(password).empty() && code == password;
}

// Back to where the screen was entered from; without an origin there is nowhere to go.
void Form8::goBack() {
    switch (flagOf(ctl("Label3").back())) {
    case Flag::Red: sys.goTo(7); break;
    case Flag::Green:
        sys.goTo(4);
        resetFunctionMenu(sys, {1});
        break;
    case Flag::Neither: break;
    }
    reset();
    for (int i = 0; i < kCells; ++i) keys_.cell(i).setCaption("*");
}

// The cell reached shows its digit, every other cell the mask.
void Form8::moveCursor() {
    if (!entryActive) return;
    showEntering();
    Control& reached = keys_.moveRight();
    for (int i = 0; i < kCells; ++i) {
        if (i == passwordCursor) continue;
        Control& cell = keys_.cell(i);
        cell.setCaption("*");
        cell.setColours(Plain);
    }
    reached.setCaption(std::to_string(digitValue[std::size_t(passwordCursor)]));
}

void Form8::stepUp() {
    if (!entryActive) return;
    showEntering();
    digitValue[std::size_t(passwordCursor)] = keys_.stepUp();
}

void Form8::stepDown() {
    if (!entryActive) return;
    showEntering();
    digitValue[std::size_t(passwordCursor)] = keys_.stepDown();
}

void Form8::confirm() {
    if (entryActive)
        compare();
    else
        startEntry();
}

// The cursor is on cell 0 with every digit 0 whenever an entry opens.
void Form8::startEntry() {
    showEntering();
    Control& first = keys_.cell(0);
    first.setCaption("0");
    first.setColours(Highlight);
    entryActive = 1;
}

// The joined code stays in Label4 only for the comparison, so the screen never keeps
// the password once it has been entered.
void Form8::compare() {
    std::string code;
    for (int d : digitValue) code += char('0' + d);
    Control& joined = ctl("Label4");
    joined.setCaption(std::move(code));
    const bool correct = matches(joined.caption(), sys.settings().password);
    joined.setCaption("");

    if (!correct) {
        showStatus(kWrongCode, colours::red);
        return;
    }
    showStatus(kPrompt, colours::red);
    switch (flagOf(ctl("Label3").back())) {
    case Flag::Red: sys.goTo(9); break;
    case Flag::Green:
        sys.goTo(kParamMenu);
        paintAntiTipItem(sys);
        break;
    case Flag::Neither: break;
    }
    reset();
}

// Idle again: every digit 0, the cursor on cell 0, the red prompt. The masks are written
// by the next entry.
void Form8::reset() {
    digitValue.fill(0);
    passwordCursor = 0;
    entryActive = 0;
    keys_.cell(0).setColours(Highlight);
    for (int i = 1; i < kCells; ++i) keys_.cell(i).setColours(Plain);
    showStatus(kPrompt, colours::red);
}

void Form8::showStatus(const char* text, Colour colour) {
    Control& status = ctl("Label2");
    status.setCaption(text);
    status.setFore(colour);
}

void Form8::showEntering() { showStatus(kEntering, colours::green); }

}  // namespace pump
