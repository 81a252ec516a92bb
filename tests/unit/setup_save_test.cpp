// Saves of the initial parameters after the first: each save writes every target from
// the rows as they read at that moment, so a later save undoes what an earlier one set.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/FlagLabel.h"
#include "core/System.h"
#include "shell/InitialParameters.h"
#include "test_support.h"

namespace pump {
namespace {

using testing::Panel;

// A panel after the first save, able to come back to the setup pages as a correct
// password from the second information page does.
struct Saved {
    Panel panel;
    Saved() { panel.run("wait 2s\npress F2\npress F1\nexpect screen Form3"); }
    Screen& s(int n) { return panel.screen(n); }
    void setRow(int page, int i, const char* text) { s(page).ctl("Label1", i).setCaption(text); }
    void saveAgain() {
        panel.sys().goTo(9);
        panel.run("press F2\npress F1\nexpect screen Form3");
    }
};

struct SaveCase {
    const char* what;
    std::function<void(Saved&)> change;
    std::function<void(Saved&)> changeBack;
    std::function<bool(Saved&)> changed;  // the target reads as the change sets it
};

Colour fore(Saved& p, const char* id, int i) { return p.s(3).ctl(id, i).fore(); }

const SaveCase kCases[] = {
    {"row 16 none greys longitude and latitude",
     [](Saved& p) { p.setRow(10, 5, "无"); }, [](Saved& p) { p.setRow(10, 5, "有"); },
     [](Saved& p) {
         return fore(p, "Label9", 6) == colours::grey && fore(p, "Label9", 7) == colours::grey;
     }},
    {"row 8 proximity switch greys the rotation angle",
     [](Saved& p) { p.setRow(9, 7, "接近开关"); }, [](Saved& p) { p.setRow(9, 7, "旋转编码器"); },
     [](Saved& p) { return fore(p, "Label9", 3) == colours::grey && fore(p, "Label9", 6) == colours::black; }},
    {"row 13 none hides the level picture and its values",
     [](Saved& p) { p.setRow(10, 2, "无"); }, [](Saved& p) { p.setRow(10, 2, "倾角传感器"); },
     [](Saved& p) {
         bool anyShown = false;
         for (const char* id : {"Image5", "Label5", "Label6", "Label7", "Label8"})
             anyShown = anyShown || p.s(3).ctl(id).visible();
         return !anyShown;
     }},
    {"row 6 hydraulic reversing turns the reversing flag green",
     [](Saved& p) { p.setRow(9, 5, "液压换向"); }, [](Saved& p) { p.setRow(9, 5, "电控换向"); },
     [](Saved& p) { return p.s(24).ctl("Label4").back() == colours::green; }},
    {"rows 12 and 15 both none turn the anti-tipping flag red",
     [](Saved& p) { p.setRow(10, 4, "无"); }, [](Saved& p) { p.setRow(10, 4, "有"); },
     [](Saved& p) { return p.s(15).ctl("Label2").back() == colours::red; }},
    {"row 12 alone fitted keeps the anti-tipping flag green",
     [](Saved& p) { p.setRow(10, 4, "无"); p.setRow(10, 1, "有压力传感器"); },
     [](Saved& p) { p.setRow(10, 1, "无"); },
     [](Saved& p) { return p.s(15).ctl("Label2").back() == colours::green; }},
};

TEST(SetupSave, LaterSavesFollowTheRows) {
    for (const SaveCase& c : kCases) {
        SCOPED_TRACE(c.what);
        Saved p;
        c.change(p);
        p.saveAgain();
        EXPECT_TRUE(c.changed(p));
        c.changeBack(p);
        p.saveAgain();
        EXPECT_EQ(p.s(3).ctl("Label9", 3).fore(), colours::black);
        EXPECT_EQ(p.s(3).ctl("Label9", 6).fore(), colours::black);
        EXPECT_EQ(p.s(3).ctl("Label9", 7).fore(), colours::black);
        EXPECT_TRUE(p.s(3).ctl("Image5").visible());
        EXPECT_TRUE(p.s(3).ctl("Label8").visible());
        EXPECT_EQ(p.s(24).ctl("Label4").back(), colours::red);
        const bool bothNone = p.s(10).ctl("Label1", 1).caption() == "无" && p.s(10).ctl("Label1", 4).caption() == "无";
        EXPECT_EQ(p.s(15).ctl("Label2").back(), flagColour(bothNone));
    }
}

// The comparisons are of the whole caption: a text merely containing "无" is not "无".
TEST(SetupSave, TestsCompareWholeCaptions) {
    Saved p;
    p.setRow(10, 5, "无 ");
    p.setRow(10, 2, "无无");
    p.setRow(9, 7, "接近开关 ");
    p.saveAgain();
    EXPECT_EQ(p.s(3).ctl("Label9", 6).fore(), colours::black);
    EXPECT_EQ(p.s(3).ctl("Label9", 3).fore(), colours::black);
    EXPECT_TRUE(p.s(3).ctl("Image5").visible());
}

// A row 6 that reads neither reversing text leaves the flag as the last save set it.
TEST(SetupSave, ReversingFlagUntouchedByAnUnknownText) {
    Saved p;
    p.setRow(9, 5, "液压换向");
    p.saveAgain();
    p.setRow(9, 5, "");
    p.saveAgain();
    EXPECT_EQ(p.s(24).ctl("Label4").back(), colours::green);
}

TEST(SetupSave, EverySaveRepaintsTheMenuAndCopiesAgain) {
    Saved p;
    Screen& menu = p.s(4);
    menu.ctl("Label1", 0).setBack(colours::lightGreen);
    menu.ctl("Label1", 4).setBack(colours::red);
    menu.ctl("Label1", 1).setBack(colours::red);
    p.s(7).ctl("Label1", 7).setCaption("");
    p.s(6).ctl("Label1", 0).setCaption("");
    p.saveAgain();
    EXPECT_EQ(menu.ctl("Label1", 0).back(), colours::red);
    EXPECT_EQ(menu.ctl("Label1", 4).back(), colours::lightGreen);
    EXPECT_EQ(menu.ctl("Label1", 1).back(), colours::red);  // only items 0 and 4
    EXPECT_EQ(p.s(7).ctl("Label1", 7).caption(), "07BC52921618");
    EXPECT_EQ(p.s(6).ctl("Label1", 0).caption(), "五十铃底盘欧2");
}

// The save joins the boxes as they read, the fixed letters included.
TEST(SetupSave, PumpNumberJoinedInScreenOrder) {
    Saved p;
    Screen& page = p.s(10);
    const char* digits = "9876543210";
    for (int k = 0; k < 10; ++k) page.ctl("Text1", k).setCaption(std::string(1, digits[k]));
    page.ctl("Text3", 0).setCaption("1");
    page.ctl("Text3", 2).setCaption("3");
    p.saveAgain();
    EXPECT_EQ(p.s(7).ctl("Label1", 7).caption(), "98BC76543210");
    EXPECT_EQ(p.s(7).ctl("Label1", 8).caption(), "183");
}

TEST(SetupSave, AntiTipDampingConfiguredReadsTheLiveCaptions) {
    Saved p;
    System& sys = p.panel.sys();
    EXPECT_TRUE(antiTipDampingConfigured(sys));
    p.setRow(10, 4, "无");
    EXPECT_FALSE(antiTipDampingConfigured(sys));
    EXPECT_EQ(p.s(15).ctl("Label2").back(), colours::green);  // the flag waits for the save
    p.setRow(10, 1, "有压力传感器");
    EXPECT_TRUE(antiTipDampingConfigured(sys));
}

// The way back from the second information page: its F6 and a correct code, for which
// the code's own step stands in here. Both pages show what the last visit left.
TEST(SetupSave, ComingBackFindsBothPagesAsLeft) {
    Panel panel;
    panel.run(R"(
        wait 2s
        press F6 x3
        press F5
        press F2
        press F6 x5
        press F4
        press F6 x4
        press F1
        expect Form3.Label9(6).fore = #C0C0C0
        press F6
        press F5 x2
        press F6
        press F3
        press F6
        expect screen Form8
    )");
    panel.sys().goTo(9);
    panel.run(R"(
        expect Form9.setupRow = 3
        expect Form9.Label1(3).back = #FFFF00
        expect Form9.Label2(3).fore = #FF0000
        expect Form9.Label1(3).caption = "低速水泵"
        expect Form9.pageToggle = 1
        press F2
        expect screen Form10
        expect Form10.Label1(7).back = #FFFF00
        expect Form10.Text1(2).back = #00FF00
        expect Form10.setupNavRow = 6
        expect Form10.pumpNoStep = 3
        expect Form10.pageToggle = 1
        press F6 x11
        expect Form10.setupNavRow = 0
        press F6 x5
        press F4
        expect Form10.Label1(5).caption = "有"
        press F1
        expect screen Form3
        expect Form3.Label9(6).fore = #000000
        expect Form3.Label9(7).fore = #000000
        expect Form7.Label1(5).caption = "有"
        expect Form6.Label1(3).caption = "低速水泵"
    )");
}

}  // namespace
}  // namespace pump
