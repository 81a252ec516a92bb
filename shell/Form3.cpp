#include "shell/Form3.h"

#include "core/DigitEditor.h"
#include "core/FlagLabel.h"
#include "core/System.h"

namespace pump {

namespace {

std::string blanks(int n) { return std::string(std::size_t(n), ' '); }

std::string twoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

const Colour kStatusGreen = Colour::fromBgr(0x0000FF00);
const char* const kPumpingStatus = "强制泵送中......";

// The notes shared by both prompts. The box has no line breaks of its own: the runs of
// blanks push each part onto a line of its own at the box's width.
std::string notes() {
    return blanks(32) + "1.启动强制泵送，将会取消速度联锁控制；" +
           "2. [强制泵送] 按键闪烁表明系统正处于强制泵送状态； " +
           blanks(24) + "3.再按[强制泵送]将停止/启动强制泵送。";
}

Control runLabel(std::string_view id, Rect r, std::string_view caption) {
    return label(id, r, caption).font(fonts::song14).back(colours::white);
}

Control gaugeFigure(std::string_view id, Rect r, std::string_view caption) {
    return label(id, r, caption).font(fonts::sansSerif12).centred();
}

Control levelValue(std::string_view id, Rect r, std::string_view caption) {
    return label(id, r, caption).font(fonts::sansSerif9).centred();
}

Control clockLabel(std::string_view id, Rect r, std::string_view caption) {
    return label(id, r, caption).font(fonts::sansSerif12).back(colours::white).centred();
}

}  // namespace

std::string Form3::startPrompt() {
    return blanks(8) + "您确定要启动[强制泵送]吗？" + blanks(4) + "注意:" + notes() +
           blanks(52) + "是[F1]" + blanks(8) + "否[F6]";
}

std::string Form3::stopPrompt() {
    return blanks(8) + "您确定要关闭[强制泵送]吗？" + blanks(5) + "注意:" + notes() +
           blanks(51) + "是[F1]" + blanks(9) + "否[F6]";
}

Form3::Form3(System& sys)
    : FramedScreen(sys, kNumber, {
          // Pictures first: the figures and the clock sit on them.
          image("Image3", {1920, 2760, 3180, 2055}, "gauge"),
          image("Image4", {6000, 2760, 3180, 2055}, "gauge"),
          image("Image5", {4560, 5520, 2070, 1740}, "level").ownSize(),  // LevelIndicator

          gaugeFigure("Label12(1)", {3120, 3360, 855, 255}, "1500r/m"),
          gaugeFigure("Label12(0)", {7200, 3360, 855, 255}, "1500r/m"),
          gaugeFigure("Label11(0)", {3720, 4560, 375, 255}, "0"),
          gaugeFigure("Label11(1)", {7800, 4560, 375, 255}, "0"),
          runLabel("Label1(11)", {1920, 2640, 735, 405}, "近控"),
          runLabel("Label1(12)", {8640, 2640, 735, 405}, "低压").fore(colours::black),
          runLabel("Label9(0)", {1680, 5280, 2895, 405}, "换向次数：21次/MIN"),
          runLabel("Label9(1)", {1680, 5760, 2895, 405}, "泵送计时：300H28MIN "),
          runLabel("Label9(2)", {1680, 6240, 2895, 405}, "泵送次数：368168次"),
          runLabel("Label9(3)", {1680, 6720, 2535, 330}, "旋转角度： 0.0° "),
          runLabel("Label9(4)", {6720, 5280, 2415, 405}, "排量：45%"),
          runLabel("Label9(5)", {6720, 5760, 2295, 405}, "方量：20000立方"),
          runLabel("Label9(6)", {6720, 6240, 1695, 330}, "经度：0.0°"),
          runLabel("Label9(7)", {6720, 6720, 1695, 330}, "纬度：0.0°"),
          levelValue("Label5", {5400, 5280, 375, 255}, "+0.8"),
          levelValue("Label6", {6240, 6600, 375, 255}, "+0.6"),
          levelValue("Label7", {4560, 6600, 375, 255}, "-0.7"),
          levelValue("Label8", {5400, 7320, 375, 255}, "-0.9"),
          label("Label13", {2880, 7680, 2535, 375}, "遥控正泵中......").font(fonts::sansSerif12).fore(kStatusGreen),

          // RunScreenClock: year-month-day over hour：minute：second.
          clockLabel("Label2(2)", {4680, 2640, 660, 375}, "00"),
          clockLabel("Label2(3)", {5260, 2640, 135, 375}, "-"),
          clockLabel("Label2(1)", {5457, 2640, 255, 375}, "00"),
          clockLabel("Label2(4)", {5760, 2640, 135, 375}, "-"),
          clockLabel("Label2(0)", {5990, 2640, 255, 375}, "00"),
          clockLabel("Label1(2)", {4920, 3000, 375, 375}, "00"),
          clockLabel("Label2(5)", {5280, 2960, 90, 375}, "：").align(Align::Left),
          clockLabel("Label1(1)", {5400, 3000, 375, 375}, "00"),
          clockLabel("Label2(6)", {5760, 2960, 94, 375}, "：").align(Align::Left),
          clockLabel("Label1(0)", {5880, 3000, 375, 375}, "00"),

          // The F5 and F6 legends: the run screen has no legend strip.
          label("Label3", {9240, 6000, 735, 615}, "强制泵送")
              .font(fonts::song12).fore(colours::blue).back(colours::white).border().centred(),
          label("Label4", {9240, 6960, 735, 615}, "功能菜单")
              .font(fonts::song12).fore(colours::blue).border().centred(),

          textBox("Text3", {2760, 4440, 5775, 2415}).font(fonts::song14).back(colours::white).multiLine().hidden(),
          label("Label20", {5520, 7920, 855, 495}, "判断强制泵送与否").hidden(),  // ForcedPumpingFlag

          timer("Timer1", 1000, true),   // RunClockTimer
          timer("Timer2", 250, false),   // BlinkTimer
      }) {
    onKey(1, &Form3::pressF1);
    onKey(5, &Form3::pressF5);
    onKey(6, &Form3::pressF6);
    onTick("Timer1", &Form3::clockTick);
    onTick("Timer2", &Form3::blinkTick);
    exposeVariable("pendingPrompt", pendingPrompt);
    exposeVariable("pumpMode", pumpMode);
    exposeVariable("blinkPhase", blinkPhase);
}

// Only the first showing reads the system clock; from then on the labels count alone.
void Form3::load() {
    const LocalDateTime now = sys.clock().now();
    ctl("Label1", 2).setCaption(std::to_string(now.hour));
    ctl("Label1", 1).setCaption(std::to_string(now.minute));
    ctl("Label1", 0).setCaption(std::to_string(now.second));
    ctl("Label2", 2).setCaption(std::to_string(now.year));
    ctl("Label2", 1).setCaption(twoDigits(now.month));
    ctl("Label2", 0).setCaption(twoDigits(now.day));
}

// One second on. The panel's calendar has 31 days in every month and no leap years,
// and writes its fields without leading zeros.
void Form3::clockTick() {
    auto bump = [](Control& field) { field.setCaption(std::to_string(numberOf(field.caption()) + 1)); };
    Control& second = ctl("Label1", 0);
    Control& minute = ctl("Label1", 1);
    Control& hour = ctl("Label1", 2);
    Control& day = ctl("Label2", 0);
    Control& month = ctl("Label2", 1);
    Control& year = ctl("Label2", 2);

    bump(second);
    if (numberOf(second.caption()) != 60) return;
    second.setCaption("0");
    if (numberOf(minute.caption()) < 59) return bump(minute);
    minute.setCaption("0");
    if (numberOf(hour.caption()) < 23) return bump(hour);
    hour.setCaption("0");
    if (numberOf(day.caption()) < 31) return bump(day);
    day.setCaption("1");
    if (numberOf(month.caption()) < 12) return bump(month);
    month.setCaption("1");
    bump(year);
}

void Form3::setFlag(bool on) { ctl("Label20").setFore(flagColour(on)); }

void Form3::showPumpingStatus() {
    Control& status = ctl("Label13");
    status.setCaption(kPumpingStatus);
    status.setFore(colours::red);
}

// Setting the interval restarts the count, so the first blink comes a full 250 ms later.
void Form3::startBlink() {
    Control& blink = ctl("Timer2");
    blink.setEnabled(true);
    blink.setInterval(250);
}

void Form3::stopBlink() {
    ctl("Timer2").setEnabled(false);
    ctl("Label3").setBack(colours::white);
}

// Whether forced pumping is on is whether the blink runs.
void Form3::pressF5() {
    Control& prompt = ctl("Text3");
    if (!ctl("Timer2").enabled()) {
        prompt.setCaption(startPrompt());
        pendingPrompt = 1;
    } else {
        prompt.setCaption(stopPrompt());
        ctl("Label3").setBack(colours::white);
        pendingPrompt = 2;
    }
    prompt.setColours(Highlight);
    prompt.setVisible(true);
}

// Yes: answers the prompt opened last, even once it is closed, so a repeat changes nothing.
void Form3::pressF1() {
    if (pendingPrompt == 1) {
        ctl("Text3").setVisible(false);
        startBlink();
        pumpMode = 1;
        showPumpingStatus();
        setFlag(true);
    } else if (pendingPrompt == 2) {
        ctl("Text3").setVisible(false);
        stopBlink();
        pumpMode = 2;
        ctl("Label13").setCaption("");
        setFlag(false);
    }
}

// No, while a prompt is open; otherwise on to the function menu.
void Form3::pressF6() {
    if (ctl("Text3").visible() && pendingPrompt == 1) {
        ctl("Text3").setVisible(false);
        stopBlink();
        pendingPrompt = 0;
        pumpMode = 3;
        setFlag(false);
    } else if (pumpMode == 1 && pendingPrompt == 2) {
        ctl("Text3").setVisible(false);
        startBlink();
        pendingPrompt = 1;
        pumpMode = 1;
        showPumpingStatus();
        setFlag(true);
    } else if ((pumpMode == 2 && pendingPrompt == 2) || (pumpMode == 3 && pendingPrompt == 0) ||
               (pumpMode == 0 && pendingPrompt == 0)) {
        sys.goTo(4);
        pendingPrompt = 0;
        pumpMode = 0;
        setFlag(false);
    } else if (pumpMode == 1 && pendingPrompt == 1) {
        sys.goTo(4);  // forced pumping stays on behind the menu
        setFlag(true);
    }
}

// Runs behind other screens too, so the legend is in phase when the run screen returns.
void Form3::blinkTick() {
    if (blinkPhase == 1) {
        ctl("Label3").setBack(colours::white);
        blinkPhase = 0;
    } else {
        ctl("Label3").setBack(colours::red);
        blinkPhase = 1;
    }
}

}  // namespace pump
