#include "parameters/Form20.h"

#include <array>
#include <string>
#include <vector>

#include "core/System.h"

namespace pump {

namespace {

constexpr int kYearCells = 4;
// Text1 indexes of the ClockFields.
constexpr int kMonth = 4, kDay = 5, kHour = 6, kMinute = 7, kSecond = 8;

struct Range {
    int lo, hi;
};
// By selField 1..5: month, day, hour, minute, second. Every month has 31 days.
constexpr std::array<Range, 6> kRange{{{0, 9}, {1, 12}, {1, 31}, {0, 23}, {0, 59}, {0, 59}}};

Control box(int index, Rect r, const Font& f, std::string_view text) {
    return textBox("Text1(" + std::to_string(index) + ")", r, text).font(f).border(false);
}

Control unit(int index, Rect r, const Font& f, std::string_view caption) {
    return label("Label4(" + std::to_string(index) + ")", r, caption).font(f).back(colours::white).centred();
}

std::vector<Control> content() {
    const Font f165{"MS Sans Serif", 16.5};
    std::vector<Control> c;
    for (int i = 0; i < kYearCells; ++i) c.push_back(box(i, {4080 + 240 * i, 3360, 262, 480}, fonts::sansSerif18, "0"));
    c.push_back(unit(0, {5040, 3360, 375, 450}, f165, "年"));
    c.push_back(box(kMonth, {5400, 3360, 405, 480}, fonts::sansSerif18, "00"));
    c.push_back(unit(1, {5760, 3360, 375, 450}, f165, "月"));
    c.push_back(box(kDay, {6120, 3360, 405, 480}, fonts::sansSerif18, "00"));
    c.push_back(unit(2, {6480, 3360, 375, 450}, f165, "日"));
    c.push_back(box(kHour, {4680, 4680, 374, 450}, fonts::sansSerif13, "00"));
    c.push_back(unit(3, {5040, 4680, 375, 450}, fonts::sansSerif13, "时"));
    c.push_back(box(kMinute, {5400, 4680, 374, 450}, fonts::sansSerif13, "00"));
    c.push_back(unit(4, {5760, 4680, 375, 450}, fonts::sansSerif13, "分"));
    c.push_back(box(kSecond, {6120, 4680, 374, 450}, fonts::sansSerif13, "00"));
    c.push_back(unit(5, {6480, 4680, 375, 450}, fonts::sansSerif13, "秒"));
    c.push_back(label("Label3", {3480, 6360, 4095, 375}, "请按[确定]键开始修改时钟")
                    .font(fonts::sansSerif12).back(colours::white).centred());
    c.push_back(timer("Timer1", 1000, true));  // SetClockTimer
    return c;
}

std::string twoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

}  // namespace

Form20::Form20(System& sys)
    : FramedScreen(sys, kNumber, content()), yearKeys_(*this, DigitField{"Text1", 0, kYearCells}, yearDigit) {
    exposeVariable("fieldStep", fieldStep);
    exposeVariable("selField", selField);
    exposeVariable("yearDigit", yearDigit);
    onKey(1, &Form20::goHome);
    onKey(2, &Form20::goMenu);
    onKey(3, &Form20::moveYearCursor);
    onKey(4, &Form20::stepUp);
    onKey(5, &Form20::stepDown);
    onKey(6, &Form20::selectNext);
    onTick("Timer1", &Form20::tick);
}

// The system clock, read once: the month and the time without a leading zero, the day
// with one.
void Form20::load() {
    const LocalDateTime now = sys.clock().now();
    std::string year = std::to_string(now.year % 10000);
    year.insert(0, std::size_t(kYearCells) - year.size(), '0');
    for (int i = 0; i < kYearCells; ++i) ctl("Text1", i).setCaption(std::string(1, year[std::size_t(i)]));
    ctl("Text1", kMonth).setCaption(std::to_string(now.month));
    ctl("Text1", kDay).setCaption(twoDigits(now.day));
    ctl("Text1", kHour).setCaption(std::to_string(now.hour));
    ctl("Text1", kMinute).setCaption(std::to_string(now.minute));
    ctl("Text1", kSecond).setCaption(std::to_string(now.second));
    ctl("Timer1").setEnabled(true);
}

void Form20::goHome() {
    commitClock();
    sys.goTo(3);
}

void Form20::goMenu() {
    commitClock();
    sys.goTo(15);
}

bool Form20::editing() const { return ctl("Image4").visible(); }

// Only with the year selected, which is while the next F6 would select the month.
void Form20::moveYearCursor() {
    if (!editing() || fieldStep != 1) return;
    yearKeys_.moveRight();
}

void Form20::stepUp() { step(+1); }
void Form20::stepDown() { step(-1); }

// The year steps its digit under the cursor; the other fields step as whole numbers with
// wrap, always written in two digits.
void Form20::step(int direction) {
    if (!editing()) return;
    if (selField == 0) {
        direction > 0 ? yearKeys_.stepUp() : yearKeys_.stepDown();
        return;
    }
    const Range r = kRange[std::size_t(selField)];
    Control& field = ctl("Text1", kYearCells + selField - 1);
    const int v = numberOf(field.caption());
    int next = v + direction;
    if (direction > 0 && v >= r.hi) next = r.lo;
    if (direction < 0 && v <= r.lo) next = r.hi;
    field.setCaption(twoDigits(next));
}

void Form20::selectNext() {
    ctl("Timer1").setEnabled(false);
    sys.screen(3).ctl("Timer1").setEnabled(false);
    ctl("Image4").setVisible(true);
    ctl("Image3").setVisible(false);
    switch (fieldStep) {
    case 0:
        ctl("Text1", kSecond).setColours(Plain);
        yearKeys_.cursorCell().setColours(Highlight);
        break;
    case 1:
        for (int i = 0; i < kYearCells; ++i) ctl("Text1", i).setColours(Plain);
        ctl("Text1", kMonth).setColours(Highlight);
        break;
    default:  // day, hour, minute, second: the field before turns Plain
        ctl("Text1", kYearCells + fieldStep - 2).setColours(Plain);
        ctl("Text1", kYearCells + fieldStep - 1).setColours(Highlight);
        if (fieldStep == 5) yearDigit = 0;
        break;
    }
    selField = fieldStep;
    fieldStep = fieldStep == 5 ? 0 : fieldStep + 1;
}

// One second on, carrying upwards; each field is written without a leading zero. The
// calendar has 31 days in every month, and the year carries digit by digit from the
// units cell.
void Form20::tick() {
    auto field = [this](int i) -> Control& { return ctl("Text1", i); };
    auto advance = [&](int i, int hi, int wrapTo) {
        const int v = numberOf(field(i).caption());
        if (v < hi) {
            field(i).setCaption(std::to_string(v + 1));
            return true;
        }
        field(i).setCaption(std::to_string(wrapTo));
        return false;
    };
    if (advance(kSecond, 59, 0)) return;
    if (advance(kMinute, 59, 0)) return;
    if (advance(kHour, 23, 0)) return;
    if (advance(kDay, 31, 1)) return;
    if (advance(kMonth, 12, 1)) return;
    for (int i = kYearCells - 1; i >= 0; --i)
        if (advance(i, 9, 0)) return;
}

// The six values go to the run screen as the boxes hold them, the year's four digits
// joined; both clocks run again and edit mode ends.
void Form20::commitClock() {
    Screen& run = sys.screen(3);
    std::string year;
    for (int i = 0; i < kYearCells; ++i) year += ctl("Text1", i).caption();
    run.ctl("Label2", 2).setCaption(year);
    run.ctl("Label2", 1).setCaption(ctl("Text1", kMonth).caption());
    run.ctl("Label2", 0).setCaption(ctl("Text1", kDay).caption());
    run.ctl("Label1", 2).setCaption(ctl("Text1", kHour).caption());
    run.ctl("Label1", 1).setCaption(ctl("Text1", kMinute).caption());
    run.ctl("Label1", 0).setCaption(ctl("Text1", kSecond).caption());
    run.ctl("Timer1").setEnabled(true);
    ctl("Timer1").setEnabled(true);
    ctl("Image4").setVisible(false);
    ctl("Image3").setVisible(true);
    for (int i = 0; i <= kSecond; ++i) ctl("Text1", i).setColours(Plain);
}

}  // namespace pump
