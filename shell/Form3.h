#pragma once

#include <string>

#include "shell/Frame.h"

namespace pump {

// The run screen: a fixed picture of the working pump around the RunScreenClock, and
// the forced-pumping switch on F5 with its yes/no prompt (F1 yes, F6 no or menu).
class Form3 : public FramedScreen {
public:
    static constexpr int kNumber = 3;
    explicit Form3(System& sys);

    // The two prompts Text3 shows.
    static std::string startPrompt();
    static std::string stopPrompt();

protected:
    void load() override;

private:
    void pressF1();
    void pressF5();
    void pressF6();
    void clockTick();
    void blinkTick();

    void setFlag(bool on);
    void showPumpingStatus();
    void startBlink();
    void stopBlink();

    int pendingPrompt = 0;  // 0 none, 1 start prompt, 2 stop prompt: the one opened last
    int pumpMode = 0;       // 0 neutral, 1 on, 2 stopped, 3 start cancelled
    int blinkPhase = 0;     // 1 while Label3 shows red; survives stopping the blink
};

}  // namespace pump
