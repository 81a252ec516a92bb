// The shell screens as designed: the frame of every screen, the controls of the start-up,
// run, menu, information, I/O and setup screens in their design state, and where each
// soft key of those screens leads (a key without a handler changes nothing at all).
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/System.h"
#include "test_support.h"

namespace pump {
namespace {

using testing::Panel;

// ---------------------------------------------------------------------------------------
// The frame.

struct FrameCase {
    // Number handed to Panel::screen and the tail of the generated test name, such as Form14. Two
    // rows with the same number would give two tests one name, which gtest rejects.
    int form;
    Rect bezel;
    bool bezelBorder;
    const char* bannerId;  // nullptr: no banner
    // Read only when bannerId is set, so a row without a banner leaves it as {}. The strip fields
    // below work the same way with stripId.
    Rect banner;
    // The bare title. The test puts "banner:" in front and compares the result with the picture of
    // the image, so the title is never looked for as a caption.
    const char* title;
    const char* stripId;  // nullptr: no strip
    Rect strip;
    // The whole picture string, prefix included, unlike title. After the prefix come six parts
    // split by '|', one for each of F1 to F6, and an empty part is a key without a legend:
    // "首页|菜单||下页||" labels F1, F2 and F4.
    const char* legend;  // "legend:..." picture
    // Tops of F1 to F6, with F1 at index 0. Left edge and size are the same on each screen and
    // stand in the test itself.
    std::array<int, 6> keyY;
};

// The first two numbers are the x and y of the corner, the last two the size, as in the Rect{b.x,
// b.y, 215, 260} of the digit boxes further down. All rectangles are compared exactly, without
// tolerance.
constexpr Rect kBezel{468, 200, 11232, 9000};
// Differs from kBezel by 12 in x, 5 in y and 3 in width. With exact comparison the two can't be
// merged; Forms 3, 4 and 17 use this one.
constexpr Rect kWideBezel{480, 195, 11235, 9000};
constexpr Rect kStrip{9240, 2280, 735, 5415};
// The steps between the keys are uneven (940, 910, 970, 940, 930), so the tops are listed and
// can't be computed from a fixed pitch.
constexpr std::array<int, 6> kKeys{2300, 3240, 4150, 5120, 6060, 6990};
// Against kKeys, F1 sits 5 higher, F3 5 lower and F4 5 higher; F2, F5 and F6 are the same.
constexpr std::array<int, 6> kKeysA{2295, 3240, 4155, 5115, 6060, 6990};  // F1, F3, F4 off
// Like kKeysA, except that F1 is back at 2300.
constexpr std::array<int, 6> kKeysB{2300, 3240, 4155, 5115, 6060, 6990};  // F3, F4 off

// One row for each form from 1 to 27, without gaps. Positions that fit none of the shared
// constants are spelled out in the row, as with the bezel and strip of Form 27 or the keys of
// Forms 3, 4 and 26.
const FrameCase kFrames[] = {
    {1, kBezel, false, nullptr, {}, "", nullptr, {}, "", kKeys},
    {2, kBezel, false, nullptr, {}, "", nullptr, {}, "", kKeys},
    {3, kWideBezel, true, "Image2", {2040, 1560, 7500, 675}, "泵车电控系统 V3.11", nullptr, {}, "",
     {2300, 3240, 4150, 5120, 6050, 6990}},
    {4, kWideBezel, false, "Image2", {2160, 1560, 6975, 600}, "系统功能", "Image3", {9239, 2280, 730, 5410},
     "legend:首页|||▲|▼|确定", {2300, 3225, 4150, 5110, 6045, 6990}},
    {5, kBezel, false, "Image7", {2160, 1560, 6975, 615}, "输入点测试", "Image6", kStrip,
     "legend:首页|菜单||下页||", kKeys},
    {6, kBezel, false, "Image3", {2160, 1560, 7095, 615}, "设备信息选择", "Image4", kStrip,
     "legend:首页|菜单|下页|||", kKeys},
    {7, kBezel, false, "Image2", {2160, 1560, 7095, 615}, "设备信息选择", "Image4", kStrip,
     "legend:首页|菜单|上页|||", kKeys},
    {8, kBezel, false, "Image2", {2160, 1560, 6975, 615}, "校验密码", "Image3", kStrip,
     "legend:返回||◀▶|▲|▼|确定", kKeys},
    {9, kBezel, false, "Image2", {2280, 1560, 6855, 615}, "设置初始参数", "Image3", kStrip,
     "legend:|下页||▲|▼|确定", kKeys},
    {10, kBezel, false, "Image2", {2280, 1560, 6855, 615}, "设置初始参数", "Image3", kStrip,
     "legend:保存|上页||▲|▼|确定", kKeys},
    {11, kBezel, false, "Image2", {2160, 1560, 6975, 615}, "输入点测试", "Image3", kStrip,
     "legend:首页|菜单|上页|下页||", kKeys},
    {12, kBezel, false, "Image2", {2280, 1560, 6855, 615}, "输出点测试", "Image3", kStrip,
     "legend:首页|菜单|上页|下页||", kKeys},
    {13, kBezel, false, "Image2", {2280, 1560, 6855, 615}, "输出点测试", "Image3", kStrip,
     "legend:首页|菜单|上页|下页||", kKeys},
    {14, kBezel, false, "Image2", {2400, 1560, 6735, 615}, "比例阀电流", "Image3", kStrip,
     "legend:首页|菜单|上页|◀▶|▲▼|", kKeysA},
    {15, kBezel, false, "Image2", {2280, 1560, 6855, 615}, "参数修改菜单", "Image3", kStrip,
     "legend:首页|上页||▲|▼|确定", kKeys},
    {16, kBezel, false, "Image2", {2280, 1560, 6735, 615}, "常规参数设置", "Image3", kStrip,
     "legend:首页|菜单|下页|◀▶|▲▼|确定", kKeysB},
    {17, kWideBezel, false, "Image2", {2280, 1560, 6855, 615}, "CAN遥控器电流调节--快速", "Image3", kStrip,
     "legend:首页|菜单|下页|◀▶|▲▼|确定", kKeysA},
    {18, kBezel, false, "Image2", {2280, 1560, 6855, 615}, "CAN遥控器电流调节--快速", "Image3", kStrip,
     "legend:首页|菜单|上页|◀▶|▲▼|确定", kKeysA},
    {19, kBezel, false, "Image2", {2280, 1560, 6855, 615}, "CAN遥控器电流调节--慢速", "Image3", kStrip,
     "legend:首页|菜单|下页|◀▶|▲▼|确定", kKeysA},
    {20, kBezel, false, "Image2", {2160, 1560, 7095, 615}, "修改时钟", "Image3", kStrip,
     "legend:首页|菜单||||确定", kKeysB},
    {21, kBezel, false, "Image2", {2280, 1560, 6855, 615}, "CAN遥控器电流调节--慢速", "Image3", kStrip,
     "legend:首页|菜单|上页|◀▶|▲▼|确定", kKeysA},
    {22, kBezel, false, "Image2", {2280, 1560, 6855, 615}, "CAN遥控器臂架线性调节", "Image3", kStrip,
     "legend:首页|菜单|下页|◀▶|▲▼|确定", kKeysA},
    {23, kBezel, false, "Image2", {2280, 1560, 6855, 615}, "CAN遥控器臂架线性调节", "Image3", kStrip,
     "legend:首页|菜单|上页|◀▶|▲▼|确定", kKeysA},
    {24, kBezel, false, "Image2", {2280, 1560, 6735, 615}, "泵送参数", "Image3", kStrip,
     "legend:首页|菜单|上页|◀▶|▲▼|确定", kKeysB},
    {25, kBezel, false, "Image2", {2280, 1560, 6975, 615}, "System Function Menu", "Image4", kStrip,
     "legend:Home\nPage|||▲|▼|OK", kKeysB},
    {26, kBezel, false, nullptr, {}, "", nullptr, {}, "", {2300, 3225, 4140, 5120, 6045, 6990}},
    {27, {468, 200, 11235, 9000}, false, "Image2", {2160, 1560, 6855, 615}, "防倾翻和臂架减震参数", "Image3",
     {9120, 2280, 735, 5415}, "legend:首页|菜单||◀▶|▲▼|确定", kKeysA},
};

// Carries only the parameter. Each case builds its own Panel, so no screen state passes from one
// form to the next.
class Frame : public ::testing::TestWithParam<FrameCase> {};

// Asks the panel for the screen directly, with no script, key press or waiting time, so what is
// measured is the design state.
TEST_P(Frame, HousingBannerStripAndKeysSitWhereDesigned) {
    const FrameCase& f = GetParam();
    Panel panel;
    const Screen& s = panel.screen(f.form);

    const Control& housing = s.ctl("Image1");
    EXPECT_EQ(housing.rect(), f.bezel);
    EXPECT_EQ(housing.hasBorder(), f.bezelBorder);
    EXPECT_TRUE(housing.isStretched());
    EXPECT_TRUE(housing.visible());
    // These are the three rows without a banner. Their Image1 shows a picture of its own, "form26"
    // for Form 26, where the others share "housing".
    const bool ownPicture = f.form == 1 || f.form == 2 || f.form == 26;
    EXPECT_EQ(housing.picture(), ownPicture ? "form" + std::to_string(f.form) : std::string("housing"));

    // Counting over all images also catches a banner or strip that a row with nullptr says should
    // not exist, which a lookup by id would miss.
    int banners = 0, strips = 0;
    for (const Control& c : s.controls()) {
        if (c.kind() != ControlKind::Image) continue;
        if (c.picture().rfind("banner:", 0) == 0) ++banners;
        // rfind with position 0 matches only at the very start, so it works as a prefix test.
        // Visibility counts here but not for banners, because a screen may hold several strips:
        // Form 16 has three legend pictures and shows one.
        if (c.picture().rfind("legend:", 0) == 0 && c.visible()) ++strips;
    }
    EXPECT_EQ(banners, f.bannerId ? 1 : 0);
    EXPECT_EQ(strips, f.stripId ? 1 : 0) << "strips shown at start";
    if (f.bannerId) {
        // The id has to come from the row, since the same role has different names: the banner is
        // Image7 on Form 5, Image3 on Form 6 and Image2 on most others.
        const Control& banner = s.ctl(f.bannerId);
        EXPECT_EQ(banner.rect(), f.banner);
        EXPECT_EQ(banner.picture(), std::string("banner:") + f.title);
    }
    if (f.stripId) {
        const Control& strip = s.ctl(f.stripId);
        EXPECT_EQ(strip.rect(), f.strip);
        EXPECT_EQ(strip.picture(), f.legend);
        EXPECT_TRUE(strip.visible());
        EXPECT_EQ(strip.fore(), colours::blue);
        // Form 25 is the one strip with an English legend, and the one with this font.
        EXPECT_EQ(strip.font().name, f.form == 25 ? "Times New Roman" : "宋体");
    }

    for (int k = 0; k < 6; ++k) {
        // On Form 24 the sixth key is element 0 of a control array, so its id carries an index;
        // the other keys are plain Command1 to Command6.
        const std::string id = f.form == 24 && k == 5 ? "Command6(0)" : "Command" + std::to_string(k + 1);
        SCOPED_TRACE(id);
        // Splits the id again for find. "Command6(0)" gives the name "Command6" and index 0;
        // "Command6" has no bracket, so substr keeps it whole and the index becomes -1, which
        // stands for a control outside any array.
        const Control* key = s.find(id.substr(0, id.find('(')), id.find('(') == std::string::npos ? -1 : 0);
        // Must be an ASSERT: the lines below dereference the pointer, and find yields null for a
        // control that isn't there.
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key->kind(), ControlKind::CommandButton);
        EXPECT_EQ(key->rect(), (Rect{10440, f.keyY[std::size_t(k)], 655, 650}));
        EXPECT_EQ(key->caption(), "F" + std::to_string(k + 1));
        EXPECT_EQ(key->font(), fonts::timesBold14);
        EXPECT_EQ(key->back(), colours::white);
    }
    // Comparing two booleans checks both directions: Form 24 must have a white window and the
    // other forms must not.
    EXPECT_EQ(s.windowBack() == colours::white, f.form == 24);
}

// Names the cases by form number in place of gtest's running index, so a failure reads
// Screens/Frame.HousingBannerStripAndKeysSitWhereDesigned/Form14.
INSTANTIATE_TEST_SUITE_P(Screens, Frame, ::testing::ValuesIn(kFrames),
                         [](const auto& info) { return "Form" + std::to_string(info.param.form); });

// The alternative strips: hidden at start, at the place of the default strip.
struct AltStrip {
    // Not unique: Form 16 has two rows, one for each of its alternative strips. The pair of form
    // and id identifies a row.
    int form;
    const char* id;
    // Mostly kStrip. Form 20 has its own values, 9231 and 796 against 9240 and 735, so this strip
    // starts 9 further left and reaches past the default one on the right.
    Rect rect;
    const char* legend;
};

// In most rows the fourth part reads 执行 and the fifth is empty, where the default strip has ◀▶ and
// ▲▼. The second row for Form 16 drops only the ◀▶, and Form 20 gains arrows that its default
// strip lacks.
const AltStrip kAltStrips[] = {
    {16, "Image5", kStrip, "legend:首页|菜单|下页|执行||确定"},
    {16, "Image4", kStrip, "legend:首页|菜单|下页||▲▼|确定"},
    {17, "Image4", kStrip, "legend:首页|菜单|下页|执行||确定"},
    {19, "Image4", kStrip, "legend:首页|菜单|下页|执行||确定"},
    {22, "Image4", kStrip, "legend:首页|菜单|下页|执行||确定"},
    {18, "Image4", kStrip, "legend:首页|菜单|上页|执行||确定"},
    {21, "Image4", kStrip, "legend:首页|菜单|上页|执行||确定"},
    {23, "Image4", kStrip, "legend:首页|菜单|上页|执行||确定"},
    {24, "Image4", kStrip, "legend:首页|菜单|上页|执行||确定"},
    {27, "Image4", {9120, 2280, 735, 5415}, "legend:首页|菜单||执行||确定"},
    {20, "Image4", {9231, 2280, 796, 5415}, "legend:首页|菜单|◀▶|▲|▼|确定"},
};

// A plain TEST may reuse the suite name here, because the parameterised cases register under
// Screens/Frame and so form a separate suite.
TEST(Frame, AlternativeStripsStartHiddenOverTheDefaultOne) {
    // One panel can serve all rows, since the loop only reads the controls; the order of the rows
    // has no influence.
    Panel panel;
    for (const AltStrip& a : kAltStrips) {
        SCOPED_TRACE("Form" + std::to_string(a.form) + " " + a.id);
        Screen& s = panel.screen(a.form);
        const Control& c = s.ctl(a.id);
        EXPECT_EQ(c.rect(), a.rect);
        EXPECT_EQ(c.picture(), a.legend);
        EXPECT_EQ(c.fore(), colours::blue);
        // Complements the count in the test above: that one proves a single strip is showing, this
        // one names the strips that must not be.
        EXPECT_FALSE(c.visible());
    }
}

// ---------------------------------------------------------------------------------------
// Controls in their design state, as each screen shows itself when first created.

struct Look {
    int form;
    // Either a plain name or "Name(index)" for an element of a control array. The test takes the
    // string apart, so no blank may stand before the bracket.
    const char* id;
    Rect rect;
    // Compared in full, with trailing blanks and line ends: Label5(0) on Form 6 must end in
    // "\r\n", and Label9(1) on Form 3 in a blank.
    const char* caption;
    Font font;
    bool border;
    Align align;
    Colour fore;
    Colour back;
    // Defaulted so that a row may stop after the background colour. Only Label20 of the run
    // screen, which starts hidden, spells it out.
    bool visible = true;
};

constexpr Colour wt = colours::windowText;
constexpr Colour wb = colours::windowBack;
constexpr Colour white = colours::white;
// The value is in blue-green-red byte order, with red in the lowest byte. Green is the middle
// byte, so 0x0000FF00 reads the same either way.
const Colour kStatusGreen = Colour::fromBgr(0x0000FF00);
constexpr Align L = Align::Left;
constexpr Align C = Align::Centre;

// Rows of one screen follow its layout. On the setup pages the rows are 480 apart: Form 9 runs
// from 2880 to 7200, Form 10 from 3000 to 6840. The last two value fields of Form 10 break the
// pattern, standing at 6340 and 6820, 20 above their labels, with empty captions, because separate
// digit boxes lie over them.
const Look kLooks[] = {
    // Boot message.
    {2, "Label1", {3000, 7560, 5775, 375}, "正在与QARN检验本地参数设置...", fonts::song14, false, C, colours::blue, white},

    // Run screen.
    {3, "Label12(1)", {3120, 3360, 855, 255}, "1500r/m", fonts::sansSerif12, false, C, wt, wb},
    {3, "Label12(0)", {7200, 3360, 855, 255}, "1500r/m", fonts::sansSerif12, false, C, wt, wb},
    {3, "Label11(0)", {3720, 4560, 375, 255}, "0", fonts::sansSerif12, false, C, wt, wb},
    {3, "Label11(1)", {7800, 4560, 375, 255}, "0", fonts::sansSerif12, false, C, wt, wb},
    {3, "Label1(11)", {1920, 2640, 735, 405}, "近控", fonts::song14, false, L, wt, white},
    {3, "Label1(12)", {8640, 2640, 735, 405}, "低压", fonts::song14, false, L, colours::black, white},
    {3, "Label9(0)", {1680, 5280, 2895, 405}, "换向次数：21次/MIN", fonts::song14, false, L, wt, white},
    {3, "Label9(1)", {1680, 5760, 2895, 405}, "泵送计时：300H28MIN ", fonts::song14, false, L, wt, white},
    {3, "Label9(2)", {1680, 6240, 2895, 405}, "泵送次数：368168次", fonts::song14, false, L, wt, white},
    {3, "Label9(4)", {6720, 5280, 2415, 405}, "排量：45%", fonts::song14, false, L, wt, white},
    {3, "Label9(5)", {6720, 5760, 2295, 405}, "方量：20000立方", fonts::song14, false, L, wt, white},
    {3, "Label13", {2880, 7680, 2535, 375}, "遥控正泵中......", fonts::sansSerif12, false, L, kStatusGreen, wb},
    {3, "Label3", {9240, 6000, 735, 615}, "强制泵送", fonts::song12, true, C, colours::blue, white},
    {3, "Label4", {9240, 6960, 735, 615}, "功能菜单", fonts::song12, true, C, colours::blue, wb},
    {3, "Label20", {5520, 7920, 855, 495}, "判断强制泵送与否", Font{}, false, L, wt, wb, false},
    {3, "Label2(3)", {5260, 2640, 135, 375}, "-", fonts::sansSerif12, false, C, wt, white},
    {3, "Label2(4)", {5760, 2640, 135, 375}, "-", fonts::sansSerif12, false, C, wt, white},
    {3, "Label2(5)", {5280, 2960, 90, 375}, "：", fonts::sansSerif12, false, L, wt, white},
    {3, "Label2(6)", {5760, 2960, 94, 375}, "：", fonts::sansSerif12, false, L, wt, white},

    // Information pages: version values and a few configuration rows of each kind.
    {6, "Label5(0)", {2640, 2640, 2775, 375}, "控制器程序版本\r\n", fonts::sansSerif12, false, L, wt, wb},
    {6, "Label18", {5520, 2640, 3135, 375}, "3.11", fonts::sansSerif12, true, C, wt, wb},
    {6, "Label5(1)", {2640, 3120, 2775, 375}, "显示器程序版本", fonts::sansSerif12, false, L, wt, wb},
    {6, "Label20", {5520, 3120, 3135, 375}, "3.0", fonts::sansSerif12, true, C, wt, wb},
    {6, "Label5(2)", {2640, 3600, 2775, 375}, "底   盘   选   择", fonts::sansSerif12, false, L, wt, wb},
    {6, "Label5(3)", {2640, 4080, 2295, 375}, "最高泵送速度", fonts::sansSerif12, false, L, wt, wb},
    {6, "Label5(4)", {2640, 4560, 2775, 375}, "排   量   选   择", fonts::sansSerif12, false, L, wt, wb},
    {6, "Label5(5)", {2640, 5040, 2775, 375}, "水   泵   选   择", fonts::sansSerif12, false, L, wt, wb},
    {6, "Label5(6)", {2640, 5520, 2775, 375}, "遥 控 器 选 择", fonts::sansSerif12, false, L, wt, wb},
    {6, "Label5(7)", {2640, 6015, 2775, 375}, "液   压   系   统", fonts::sansSerif12, false, L, wt, wb},
    {6, "Label5(8)", {2640, 6555, 2775, 375}, "遥控器排量调节方式", fonts::sansSerif12, false, L, wt, wb},
    {6, "Label5(9)", {2640, 7080, 2775, 375}, "臂架限位选择", fonts::sansSerif12, false, L, wt, wb},
    {6, "Label5(10)", {2640, 7560, 2775, 375}, "多   路   阀", fonts::sansSerif12, false, L, wt, wb},
    {7, "Label3(0)", {2520, 2760, 2295, 375}, "支   腿   阀", fonts::sansSerif12, false, L, wt, wb},
    {7, "Label3(2)", {2520, 3240, 2295, 375}, "单侧支撑功能", fonts::sansSerif12, false, L, wt, wb},
    {7, "Label3(3)", {2520, 3720, 2415, 375}, "防 倾 翻 控 制", fonts::sansSerif12, false, L, wt, wb},
    {7, "Label3(4)", {2520, 4200, 2055, 375}, "泵车水平检测", fonts::sansSerif12, false, L, wt, wb},
    {7, "Label3(5)", {2520, 4680, 1815, 375}, "水 位 传 感 器", fonts::sansSerif12, false, L, wt, wb},
    {7, "Label3(6)", {2520, 5160, 2175, 375}, "臂   架  减  震", fonts::sansSerif12, false, L, wt, wb},
    {7, "Label3(7)", {2520, 5640, 2175, 375}, "安   装   GPS", fonts::sansSerif12, false, L, wt, wb},
    {7, "Label3(8)", {2520, 6120, 2175, 375}, "智  能  臂  架  统", fonts::sansSerif12, false, L, wt, wb},
    {7, "Label3(9)", {2520, 6675, 2055, 375}, "砼  泵  编  号", fonts::sansSerif12, false, L, wt, wb},
    {7, "Label3(10)", {2520, 7200, 2055, 375}, "使用国家代码", fonts::sansSerif12, false, L, wt, wb},

    // Output points page 2: its fifth left row.
    {13, "Text1", {2602, 4600, 2611, 400}, " 臂架阀/DT3 B205", fonts::song14, true, L, wt, wb},

    // Setup page 1 (row 1 is selected by the load step).
    {9, "Label2(0)", {2280, 2880, 2055, 375}, "1、底盘选择", fonts::sansSerif12, false, L, colours::red, wb},
    {9, "Label1(0)", {5160, 2880, 3135, 375}, "五十铃底盘欧2", fonts::sansSerif12, true, C, wt, colours::yellow},
    {9, "Label2(1)", {2280, 3360, 2055, 375}, "2、最高泵送速度", fonts::sansSerif12, false, L, wt, wb},
    {9, "Label1(1)", {5160, 3360, 3135, 375}, "1750转/分", fonts::sansSerif12, true, C, wt, wb},
    {9, "Label2(2)", {2280, 3840, 2055, 375}, "3、排量选择", fonts::sansSerif12, false, L, wt, wb},
    {9, "Label1(2)", {5160, 3840, 3135, 375}, "大排量", fonts::sansSerif12, true, C, wt, wb},
    {9, "Label2(3)", {2280, 4320, 2055, 375}, "4、水泵选择", fonts::sansSerif12, false, L, wt, wb},
    {9, "Label1(3)", {5160, 4320, 3135, 375}, "高速水泵", fonts::sansSerif12, true, C, wt, wb},
    {9, "Label2(4)", {2280, 4800, 2055, 375}, "5、遥控器选择", fonts::sansSerif12, false, L, wt, wb},
    {9, "Label1(4)", {5160, 4800, 3135, 375}, "CAN总线型", fonts::sansSerif12, true, C, wt, wb},
    {9, "Label2(5)", {2280, 5280, 2055, 375}, "6、液压系统", fonts::sansSerif12, false, L, wt, wb},
    {9, "Label1(5)", {5160, 5280, 3135, 375}, "电控换向", fonts::sansSerif12, true, C, wt, wb},
    {9, "Label2(6)", {2280, 5760, 2655, 375}, "7、遥控器排量调节方式", fonts::sansSerif12, false, L, wt, wb},
    {9, "Label1(6)", {5160, 5760, 3135, 375}, "档位开关", fonts::sansSerif12, true, C, wt, wb},
    {9, "Label2(7)", {2280, 6240, 2055, 375}, "8、臂架限位选择", fonts::sansSerif12, false, L, wt, wb},
    {9, "Label1(7)", {5160, 6240, 3135, 375}, "旋转编码器", fonts::sansSerif12, true, C, wt, wb},
    {9, "Label2(8)", {2280, 6720, 2055, 375}, "9、多路阀", fonts::sansSerif12, false, L, wt, wb},
    {9, "Label1(8)", {5160, 6720, 3135, 375}, "进口", fonts::sansSerif12, true, C, wt, wb},
    {9, "Label2(9)", {2280, 7200, 2055, 375}, "10、支腿阀", fonts::sansSerif12, false, L, wt, wb},
    {9, "Label1(9)", {5160, 7200, 3135, 375}, "手动", fonts::sansSerif12, true, C, wt, wb},

    // Setup page 2 (row 11 is selected by the load step).
    {10, "Label2(0)", {2640, 3000, 2055, 375}, "11、单侧支撑功能", fonts::sansSerif12, false, L, colours::red, wb},
    {10, "Label1(0)", {5400, 3000, 3135, 375}, "有", fonts::sansSerif12, true, C, wt, colours::yellow},
    {10, "Label2(1)", {2640, 3480, 1935, 375}, "12、防倾翻控制", fonts::sansSerif12, false, L, wt, wb},
    {10, "Label1(1)", {5400, 3480, 3135, 375}, "无", fonts::sansSerif12, true, C, wt, wb},
    {10, "Label2(2)", {2640, 3960, 2055, 375}, "13、泵车水平检测", fonts::sansSerif12, false, L, wt, wb},
    {10, "Label1(2)", {5400, 3960, 3135, 375}, "倾角传感器", fonts::sansSerif12, true, C, wt, wb},
    {10, "Label2(3)", {2640, 4440, 2055, 375}, "14、水位传感器", fonts::sansSerif12, false, L, wt, wb},
    {10, "Label1(3)", {5400, 4440, 3135, 375}, "水流开关", fonts::sansSerif12, true, C, wt, wb},
    {10, "Label2(4)", {2640, 4920, 1935, 375}, "15、臂架减震", fonts::sansSerif12, false, L, wt, wb},
    {10, "Label1(4)", {5400, 4920, 3135, 375}, "有", fonts::sansSerif12, true, C, wt, wb},
    {10, "Label2(5)", {2640, 5400, 1695, 375}, "16、安装GPS", fonts::sansSerif12, false, L, wt, wb},
    {10, "Label1(5)", {5400, 5400, 3135, 375}, "有", fonts::sansSerif12, true, C, wt, wb},
    {10, "Label2(6)", {2640, 5880, 1575, 375}, "17、智能臂架", fonts::sansSerif12, false, L, wt, wb},
    {10, "Label1(6)", {5400, 5880, 3135, 375}, "有", fonts::sansSerif12, true, C, wt, wb},
    {10, "Label2(7)", {2640, 6360, 1695, 375}, "18、砼泵编号", fonts::sansSerif12, false, L, wt, wb},
    {10, "Label1(7)", {5400, 6340, 3135, 375}, "", fonts::sansSerif12, true, C, wt, wb},
    {10, "Label2(8)", {2640, 6840, 2055, 375}, "19、使用国家代码", fonts::sansSerif12, false, L, wt, wb},
    {10, "Label1(8)", {5400, 6820, 3135, 375}, "", fonts::sansSerif12, true, C, wt, wb},
};

TEST(ShellLooks, ControlsStartAsDesigned) {
    Panel panel;
    // The whole table runs as one test on one panel. EXPECT lets the remaining rows go on after a
    // mismatch; only a missing control stops the loop.
    for (const Look& l : kLooks) {
        SCOPED_TRACE("Form" + std::to_string(l.form) + " " + l.id);
        const Screen& s = panel.screen(l.form);
        const std::string id(l.id);
        // Cuts "Label12(1)" into "Label12" and 1. stoi is given "1)" and stops at the bracket, so
        // the bracket needs no trimming. Without a bracket the lookup goes by name alone.
        const auto open = id.find('(');
        const Control* c = open == std::string::npos
                               ? s.find(id)
                               : s.find(id.substr(0, open), std::stoi(id.substr(open + 1)));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->rect(), l.rect);
        EXPECT_EQ(c->caption(), l.caption);
        EXPECT_EQ(c->font(), l.font);
        EXPECT_EQ(c->hasBorder(), l.border);
        EXPECT_EQ(c->alignment(), l.align);
        // Colours are compared through their text form, so a failure prints the two colours as
        // strings.
        EXPECT_EQ(c->fore().str(), l.fore.str());
        EXPECT_EQ(c->back().str(), l.back.str());
        EXPECT_EQ(c->visible(), l.visible);
    }
}

TEST(ShellLooks, RunScreenPicturesPromptClockAndTimers) {
    Panel panel;
    const Screen& run = panel.screen(3);
    // Covers what a Look row can't express: picture name and stretching. Image5 is the one of the
    // three that is not stretched.
    struct Picture {
        const char* id;
        Rect rect;
        const char* picture;
        bool stretched;
    };
    for (const Picture& p : {Picture{"Image3", {1920, 2760, 3180, 2055}, "gauge", true},
                             Picture{"Image4", {6000, 2760, 3180, 2055}, "gauge", true},
                             Picture{"Image5", {4560, 5520, 2070, 1740}, "level", false}}) {
        SCOPED_TRACE(p.id);
        EXPECT_EQ(run.ctl(p.id).rect(), p.rect);
        EXPECT_EQ(run.ctl(p.id).picture(), p.picture);
        EXPECT_EQ(run.ctl(p.id).isStretched(), p.stretched);
    }
    // The figures that the save greys or hides, with their exact texts.
    struct Figure {
        const char* name;
        // -1 marks a control that is not part of an array, such as Label5 to Label8 here.
        int index;
        Rect rect;
        const char* caption;
        Font font;
        Colour back;
    };
    for (const Figure& f : {Figure{"Label9", 3, {1680, 6720, 2535, 330}, "旋转角度： 0.0° ", fonts::song14, white},
                            Figure{"Label9", 6, {6720, 6240, 1695, 330}, "经度：0.0°", fonts::song14, white},
                            Figure{"Label9", 7, {6720, 6720, 1695, 330}, "纬度：0.0°", fonts::song14, white},
                            Figure{"Label5", -1, {5400, 5280, 375, 255}, "+0.8", fonts::sansSerif9, wb},
                            Figure{"Label6", -1, {6240, 6600, 375, 255}, "+0.6", fonts::sansSerif9, wb},
                            Figure{"Label7", -1, {4560, 6600, 375, 255}, "-0.7", fonts::sansSerif9, wb},
                            Figure{"Label8", -1, {5400, 7320, 375, 255}, "-0.9", fonts::sansSerif9, wb}}) {
        SCOPED_TRACE(std::string(f.name) + "(" + std::to_string(f.index) + ")");
        const Control& c = run.ctl(f.name, f.index);
        EXPECT_EQ(c.rect(), f.rect);
        EXPECT_EQ(c.caption(), f.caption);
        EXPECT_EQ(c.font(), f.font);
        EXPECT_EQ(c.back(), f.back);
        // Alignment follows from the font in this list: the four small signed figures in
        // sansSerif9 are centred, the three song14 lines are left-aligned. A new figure that
        // breaks this link would need a field of its own.
        EXPECT_EQ(c.alignment(), f.font == fonts::sansSerif9 ? Align::Centre : Align::Left);
    }
    // The forced-pumping question appears in this box. Only its frame is checked here; it starts
    // hidden, and its two texts are the subject of the run screen tests.
    const Control& prompt = run.ctl("Text3");
    EXPECT_EQ(prompt.kind(), ControlKind::TextBox);
    EXPECT_EQ(prompt.rect(), (Rect{2760, 4440, 5775, 2415}));
    EXPECT_EQ(prompt.font(), fonts::song14);
    EXPECT_EQ(prompt.back(), white);
    EXPECT_TRUE(prompt.isMultiLine());
    EXPECT_FALSE(prompt.visible());

    // The clock's six fields, all centred "MS Sans Serif" 12 on white.
    struct Field {
        const char* name;
        int index;
        Rect rect;
    };
    // Listed from left to right, which means falling indices: Label2 holds year, month and day at
    // 2, 1 and 0, Label1 holds hour, minute and second at 2, 1 and 0. Captions are left out
    // because the load step fills them from the system clock.
    for (const Field& f : {Field{"Label2", 2, {4680, 2640, 660, 375}}, Field{"Label2", 1, {5457, 2640, 255, 375}},
                           Field{"Label2", 0, {5990, 2640, 255, 375}}, Field{"Label1", 2, {4920, 3000, 375, 375}},
                           Field{"Label1", 1, {5400, 3000, 375, 375}}, Field{"Label1", 0, {5880, 3000, 375, 375}}}) {
        SCOPED_TRACE(std::string(f.name) + "(" + std::to_string(f.index) + ")");
        const Control& c = run.ctl(f.name, f.index);
        EXPECT_EQ(c.rect(), f.rect);
        EXPECT_EQ(c.font(), fonts::sansSerif12);
        EXPECT_EQ(c.back(), white);
        EXPECT_EQ(c.alignment(), Align::Centre);
    }
    // Milliseconds. Timer1 drives the clock and runs from the start. Timer2 drives the blinking of
    // the forced-pumping legend and must stay off until pumping is confirmed.
    EXPECT_EQ(run.ctl("Timer1").interval(), 1000);
    EXPECT_TRUE(run.ctl("Timer1").enabled());
    EXPECT_EQ(run.ctl("Timer2").interval(), 250);
    EXPECT_FALSE(run.ctl("Timer2").enabled());
}

TEST(ShellLooks, OutputPageLampIsASolidGreyCircle) {
    Panel panel;
    // The lamp has the same top, 4600, as the Text1 row of Form 13 in kLooks, and stands to the
    // left of it.
    const Control& lamp = panel.screen(13).ctl("Shape1");
    EXPECT_EQ(lamp.kind(), ControlKind::Shape);
    EXPECT_EQ(lamp.shapeKind(), ShapeKind::Circle);
    EXPECT_EQ(lamp.rect(), (Rect{2050, 4600, 375, 375}));
    EXPECT_TRUE(lamp.isFilled());
    EXPECT_EQ(lamp.back(), Colour::fromBgr(0x00808080));
}

TEST(ShellLooks, InformationValuesStandInTheirColumn) {
    Panel panel;
    const Screen& p1 = panel.screen(6);
    // Tops of Label1(0) to Label1(8). Label1(i) belongs to Label5(i + 2), since Label18 and
    // Label20 fill the first two rows. From the sixth value on the steps are uneven, and the tops
    // differ from the labels by up to 30: Label1(8) is at 7590, Label5(10) at 7560.
    const int y1[] = {3600, 4080, 4560, 5040, 5520, 6020, 6550, 7080, 7590};
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE("Form6 Label1(" + std::to_string(i) + ")");
        const Control& v = p1.ctl("Label1", i);
        EXPECT_EQ(v.rect(), (Rect{5520, y1[i], 3135, 375}));
        EXPECT_TRUE(v.hasBorder());
        EXPECT_EQ(v.alignment(), Align::Centre);
        EXPECT_EQ(v.font(), fonts::sansSerif12);
    }
    const Screen& p2 = panel.screen(7);
    // The Label3 array has a hole at index 1; it goes from 0 straight to 2. find is used because
    // absence is the expected result.
    EXPECT_EQ(p2.find("Label3", 1), nullptr);
    // The value beside Label3(0) is this single Label2. The Label1 array starts one row lower, so
    // Label1(i) belongs to Label3(i + 2).
    EXPECT_EQ(p2.ctl("Label2").rect(), (Rect{5280, 2760, 3135, 375}));
    const int y2[] = {3240, 3720, 4200, 4680, 5160, 5640, 6120, 6630, 7150};
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE("Form7 Label1(" + std::to_string(i) + ")");
        const Control& v = p2.ctl("Label1", i);
        EXPECT_EQ(v.rect(), (Rect{5280, y2[i], 3135, 375}));
        EXPECT_TRUE(v.hasBorder());
        EXPECT_EQ(v.alignment(), Align::Centre);
        EXPECT_EQ(v.font(), fonts::sansSerif12);
    }
}

TEST(ShellLooks, SetupDigitBoxesInScreenOrder) {
    Panel panel;
    // Goes through the start-up to Form 10 like an operator, where the tests above take a screen
    // untouched. The expect line in the script confirms the arrival before anything is measured.
    panel.run("wait 2s\npress F2\nexpect screen Form10");
    const Screen& page = panel.screen(10);
    struct Box {
        const char* name;
        int index;
        int x, y;
        const char* text;
    };
    // Twelve boxes in the first row, 120 apart from 6240 to 7560. Screen order is not array order:
    // the two letters in Text2 stand third and fourth, between Text1(1) and Text1(2). The three
    // Text3 boxes form the second row. The rows lie 60 and 70 below the tops of Label1(7) and
    // Label1(8), the empty value fields.
    const Box boxes[] = {
        {"Text1", 0, 6240, 6400, "0"}, {"Text1", 1, 6360, 6400, "7"}, {"Text2", 0, 6480, 6400, "B"},
        {"Text2", 1, 6600, 6400, "C"}, {"Text1", 2, 6720, 6400, "5"}, {"Text1", 3, 6840, 6400, "2"},
        {"Text1", 4, 6960, 6400, "9"}, {"Text1", 5, 7080, 6400, "2"}, {"Text1", 6, 7200, 6400, "1"},
        {"Text1", 7, 7320, 6400, "6"}, {"Text1", 8, 7440, 6400, "1"}, {"Text1", 9, 7560, 6400, "8"},
        {"Text3", 0, 6720, 6890, "0"}, {"Text3", 1, 6840, 6890, "8"}, {"Text3", 2, 6960, 6890, "6"},
    };
    for (const Box& b : boxes) {
        SCOPED_TRACE(std::string(b.name) + "(" + std::to_string(b.index) + ")");
        const Control& c = page.ctl(b.name, b.index);
        EXPECT_EQ(c.rect(), (Rect{b.x, b.y, 215, 260}));
        EXPECT_EQ(c.caption(), b.text);
        EXPECT_EQ(c.font(), fonts::song12);
        EXPECT_FALSE(c.hasBorder());
        EXPECT_EQ(c.fore(), colours::windowText);
        EXPECT_EQ(c.back(), colours::windowBack);
    }
}

TEST(ShellLooks, MenuItemsOfBothFunctionMenus) {
    Panel panel;
    struct Menu {
        int form;
        int x, top;
        Font font;
        // Exact texts, line ends included: four of the English items end in "\r\n" and two don't.
        std::array<const char*, 6> captions;
    };
    const Menu menus[] = {
        {4, 3480, 3000, fonts::song14, {"I/O测试", "参数修改", "专家诊断", "工况查询", "信息查询", "中/英文切换"}},
        {25, 3600, 2880, fonts::times14,
         {"I/O Test\r\n", "Modify Parameter\r\n", "Expert System\r\n", "Working Condition Query",
          "Information Query", "Chinese Selected\r\n"}},
    };
    // Shared by both menus. Item 0 is red because the cursor starts there. Items 2 and 3 are grey,
    // and the routes below agree with a cursor that passes over them: from item 0, two presses of
    // F5 and then F6 open the information page, which is item 4.
    const Colour design[] = {colours::red, colours::lightGreen, colours::grey,
                             colours::grey, colours::lightGreen, colours::lightGreen};
    for (const Menu& m : menus) {
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE("Form" + std::to_string(m.form) + " item " + std::to_string(i));
            const Control& item = panel.screen(m.form).ctl("Label1", i);
            // Items are 840 apart, so the last one is at 3000 + 5 * 840 = 7200 on Form 4 and at
            // 7080 on Form 25.
            EXPECT_EQ(item.rect(), (Rect{m.x, m.top + 840 * i, 4335, 345}));
            EXPECT_EQ(item.caption(), m.captions[std::size_t(i)]);
            EXPECT_EQ(item.font(), m.font);
            EXPECT_TRUE(item.hasBorder());
            EXPECT_EQ(item.alignment(), Align::Centre);
            EXPECT_EQ(item.back(), design[i]);
        }
        // Ties the red item to the variable behind it. A highlight on item 0 with a different
        // cursor would make F6 act on another item than the one shown.
        EXPECT_EQ(*panel.screen(m.form).variable("menuCursor"), 0);
    }
}

// ---------------------------------------------------------------------------------------
// Where every key of the shell screens leads.

// Routes from the start to each screen, in their state as first reached.
struct Route {
    int form;
    // A script for a new Panel, one command per line. The empty script stays on the start screen.
    const char* lines;
};

// Each route builds on a shorter one, so a changed key on an early screen breaks those behind it.
// State matters as well as place: F6 on Form 4 opens Form 5 only while the cursor is on the first
// item, and F4 or F5 before it lead elsewhere.
const Route kRoutes[] = {
    {1, ""},
    {2, "wait 1s\n"},
    {9, "wait 2s\n"},
    {10, "wait 2s\npress F2\n"},
    {3, "wait 2s\npress F2\npress F1\n"},
    {4, "wait 2s\npress F2\npress F1\npress F6\n"},
    {5, "wait 2s\npress F2\npress F1\npress F6\npress F6\n"},
    {11, "wait 2s\npress F2\npress F1\npress F6\npress F6\npress F4\n"},
    {12, "wait 2s\npress F2\npress F1\npress F6\npress F6\npress F4 x2\n"},
    {13, "wait 2s\npress F2\npress F1\npress F6\npress F6\npress F4 x3\n"},
    {14, "wait 2s\npress F2\npress F1\npress F6\npress F6\npress F4 x4\n"},
    {6, "wait 2s\npress F2\npress F1\npress F6\npress F5 x2\npress F6\n"},
    {7, "wait 2s\npress F2\npress F1\npress F6\npress F5 x2\npress F6\npress F3\n"},
    {25, "wait 2s\npress F2\npress F1\npress F6\npress F4\npress F6\n"},
    {26, "wait 2s\npress F2\npress F1\npress F6\npress F4\npress F6\npress F1\n"},
};

// For each screen, the screen each of F1..F6 shows; 0: the key has no handler and
// leaves every screen, control and variable as it was.
struct KeyTargets {
    int form;
    // Index 0 is F1. Forms count from 1, which leaves 0 free as the mark for no effect. A target
    // equal to the form itself is weaker than 0: F5 on Form 3 stays on that screen but opens a
    // prompt, so only the visible screen is compared.
    std::array<int, 6> target;
};

// Each form listed here needs a row in kRoutes too, or its test stops at the first ASSERT.
const KeyTargets kTargets[] = {
    {1, {0, 0, 0, 0, 0, 0}},
    {2, {0, 0, 0, 0, 0, 0}},
    {3, {0, 0, 0, 0, 3, 4}},
    {4, {3, 0, 0, 4, 4, 5}},
    {5, {3, 4, 0, 11, 0, 0}},
    {11, {3, 4, 5, 12, 0, 0}},
    {12, {3, 4, 11, 13, 0, 0}},
    {13, {3, 4, 12, 14, 0, 0}},
    {14, {3, 4, 13, 0, 0, 0}},
    {6, {3, 4, 7, 0, 0, 0}},
    {7, {3, 4, 6, 0, 0, 8}},
    {9, {0, 10, 0, 9, 9, 9}},
    {10, {3, 9, 0, 10, 10, 10}},
    {25, {26, 0, 0, 25, 25, 0}},
    {26, {0, 0, 0, 0, 0, 25}},
};

const char* routeTo(int form) {
    for (const Route& r : kRoutes)
        if (r.form == form) return r.lines;
    // No route known. The caller checks this before passing the pointer on as a script.
    return nullptr;
}

// Every caption, colour, visibility and timer of every screen created so far, and every
// state variable.
std::vector<std::string> snapshot(System& sys) {
    std::vector<std::string> out;
    // Recorded first, so a change of screen shows up even if nothing else differs.
    out.push_back("visible " + std::to_string(sys.visibleNumber()));
    for (int n = 1; n <= kScreenCount; ++n) {
        // peek returns null for a screen that has not been created, and the loop skips it. A key
        // that creates a further screen therefore makes the list longer, and the comparison fails
        // as it should. Position, font and picture are not recorded, so a change in those goes
        // unnoticed.
        const Screen* s = sys.peek(n);
        if (!s) continue;
        for (const Control& c : s->controls())
            out.push_back(s->name() + "." + c.id() + " " + c.caption() + " " + c.fore().str() + " " +
                          c.back().str() + (c.visible() ? " v" : " h") + (c.enabled() ? " e" : " d") +
                          std::to_string(c.interval()));
        // The value is turned into text at once. Keeping the pointer would make an earlier
        // snapshot follow later changes.
        for (const Screen::Variable& v : s->variables())
            out.push_back(s->name() + "." + v.name + " = " + std::to_string(*v.value));
    }
    return out;
}

class Keys : public ::testing::TestWithParam<KeyTargets> {};

TEST_P(Keys, EachKeyLeadsWhereTheTableSaysOrDoesNothing) {
    const KeyTargets& t = GetParam();
    const char* route = routeTo(t.form);
    ASSERT_NE(route, nullptr);
    for (int key = 1; key <= 6; ++key) {
        SCOPED_TRACE("F" + std::to_string(key));
        // A new panel for each key, with the route replayed. Otherwise F2 would start from
        // whatever F1 had left behind.
        Panel panel;
        panel.run(route);
        // Stops here if the route ends on another screen, since the targets would then be compared
        // with the wrong row.
        ASSERT_EQ(panel.sys().visibleNumber(), t.form);
        const std::vector<std::string> before = snapshot(panel.sys());
        panel.sys().press(key);
        const int target = t.target[std::size_t(key - 1)];
        if (target == 0) {
            // Stricter than checking the visible screen: a highlight, caption, timer or variable
            // touched by an idle key fails as well.
            EXPECT_EQ(snapshot(panel.sys()), before);
        } else {
            EXPECT_EQ(panel.sys().visibleNumber(), target);
        }
        int shown = 0;
        for (int n = 1; n <= kScreenCount; ++n)
            if (const Screen* s = panel.sys().peek(n); s && s->isVisible()) ++shown;
        // Whatever the key does, exactly one screen may be showing. This catches a change that
        // shows the new screen without hiding the old one.
        EXPECT_EQ(shown, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(ShellScreens, Keys, ::testing::ValuesIn(kTargets),
                         [](const auto& info) { return "Form" + std::to_string(info.param.form); });

}  // namespace
}  // namespace pump
