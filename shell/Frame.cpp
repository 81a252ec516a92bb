/*
 * Turns a screen number into the controls that surround the screen's own content. layoutOf looks
 * up places, texts and deviations for the number, and withFrame turns that record into controls,
 * in the order bezel, banner, strips, content, keys. Banner and strips are image controls whose
 * picture name carries the text to draw, composed by bannerPicture and legendPicture. No state is
 * kept between calls, so a change to one screen's look is made in its case of the switch.
 */
#include "shell/Frame.h"

#include <array>
#include <string>

namespace pump {

namespace {

// A null id means that the screen has no banner; withFrame tests the id, not the title.
struct Banner {
    const char* id;
    Rect rect;
    const char* title;
};

// A hidden strip is still created, over the place of the visible one, so the screen has it at hand
// under its own id.
struct Strip {
    const char* id;
    Rect rect;
    std::array<const char*, 6> entries;
    bool hidden = false;
};

// The defaults are what a screen gets when its case sets nothing else: housing without border, no
// banner, no strips. keyY holds the tops of F1 to F6.
struct FrameLayout {
    const char* bezelPicture = "housing";
    Rect bezel{468, 200, 11232, 9000};
    bool bezelBorder = false;
    Banner banner{};
    std::vector<Strip> strips;
    std::array<int, 6> keyY{2300, 3240, 4150, 5120, 6060, 6990};
};

// Left, top, width, height. The strip runs from 2280 to 2280 + 5415 = 7695 and so spans all six
// keys, the last of which ends at 6990 + 650 = 7640.
constexpr Rect kStrip{9240, 2280, 735, 5415};
constexpr std::array<int, 6> kKeyY{2300, 3240, 4150, 5120, 6060, 6990};
// Differs from the default tops by 5 units at F1, F3 and F4; kParamKeyY differs from this one at
// F1 alone.
constexpr std::array<int, 6> kTuningKeyY{2295, 3240, 4155, 5115, 6060, 6990};
constexpr std::array<int, 6> kParamKeyY{2300, 3240, 4155, 5115, 6060, 6990};

// Legend entries: a word, an icon (▲ ▼ ◀▶ ▲▼) or "" for an empty square.
constexpr std::array<const char*, 6> kEditPage1{"首页", "菜单", "下页", "◀▶", "▲▼", "确定"};
constexpr std::array<const char*, 6> kEditPage2{"首页", "菜单", "上页", "◀▶", "▲▼", "确定"};
// Shown in place of the edit legend: F4 becomes 执行 and F5 has no function word. The strips that
// use the action legends start hidden.
constexpr std::array<const char*, 6> kActionPage1{"首页", "菜单", "下页", "执行", "", "确定"};
constexpr std::array<const char*, 6> kActionPage2{"首页", "菜单", "上页", "执行", "", "确定"};
// Serves pages that have neighbours on both sides. Screen 5 has its own list without 上页, which
// leaves 下页 at F4 on all these pages.
constexpr std::array<const char*, 6> kIoPage{"首页", "菜单", "上页", "下页", "", ""};

// Each case overwrites just what differs from the defaults. Screens 1, 2 and 26 name a picture of
// their own and get neither banner nor strip.
FrameLayout layoutOf(int n) {
    FrameLayout f;
    const Rect banner2280{2280, 1560, 6855, 615};
    switch (n) {
    case 1: f.bezelPicture = "form1"; break;
    case 2: f.bezelPicture = "form2"; break;
    case 26:
        f.bezelPicture = "form26";
        f.keyY = {2300, 3225, 4140, 5120, 6045, 6990};
        break;
    case 3:
        f.bezel = {480, 195, 11235, 9000};
        f.bezelBorder = true;
        f.banner = {"Image2", {2040, 1560, 7500, 675}, "泵车电控系统 V3.11"};
        f.keyY = {2300, 3240, 4150, 5120, 6050, 6990};
        break;
    case 4:
        f.bezel = {480, 195, 11235, 9000};
        f.banner = {"Image2", {2160, 1560, 6975, 600}, "系统功能"};
        f.strips = {{"Image3", {9239, 2280, 730, 5410}, {"首页", "", "", "▲", "▼", "确定"}}};
        f.keyY = {2300, 3225, 4150, 5110, 6045, 6990};
        break;
    case 5:
        f.banner = {"Image7", {2160, 1560, 6975, 615}, "输入点测试"};
        f.strips = {{"Image6", kStrip, {"首页", "菜单", "", "下页", "", ""}}};
        break;
    case 6:
        f.banner = {"Image3", {2160, 1560, 7095, 615}, "设备信息选择"};
        f.strips = {{"Image4", kStrip, {"首页", "菜单", "下页", "", "", ""}}};
        break;
    case 7:
        f.banner = {"Image2", {2160, 1560, 7095, 615}, "设备信息选择"};
        f.strips = {{"Image4", kStrip, {"首页", "菜单", "上页", "", "", ""}}};
        break;
    case 8:
        f.banner = {"Image2", {2160, 1560, 6975, 615}, "校验密码"};
        f.strips = {{"Image3", kStrip, {"返回", "", "◀▶", "▲", "▼", "确定"}}};
        break;
    case 9:
        f.banner = {"Image2", banner2280, "设置初始参数"};
        f.strips = {{"Image3", kStrip, {"", "下页", "", "▲", "▼", "确定"}}};
        break;
    case 10:
        f.banner = {"Image2", banner2280, "设置初始参数"};
        f.strips = {{"Image3", kStrip, {"保存", "上页", "", "▲", "▼", "确定"}}};
        break;
    case 11:
        f.banner = {"Image2", {2160, 1560, 6975, 615}, "输入点测试"};
        f.strips = {{"Image3", kStrip, kIoPage}};
        break;
    case 12:
    case 13:
        f.banner = {"Image2", banner2280, "输出点测试"};
        f.strips = {{"Image3", kStrip, kIoPage}};
        break;
    case 14:
        f.banner = {"Image2", {2400, 1560, 6735, 615}, "比例阀电流"};
        f.strips = {{"Image3", kStrip, {"首页", "菜单", "上页", "◀▶", "▲▼", ""}}};
        f.keyY = kTuningKeyY;
        break;
    case 15:
        f.banner = {"Image2", banner2280, "参数修改菜单"};
        f.strips = {{"Image3", kStrip, {"首页", "上页", "", "▲", "▼", "确定"}}};
        break;
    case 16:
        f.banner = {"Image2", {2280, 1560, 6735, 615}, "常规参数设置"};
        // One strip is visible and two wait hidden; the trailing true is Strip::hidden. Image4
        // lacks ◀▶ at F4, Image5 offers 执行 there.
        f.strips = {{"Image3", kStrip, kEditPage1},
                    {"Image4", kStrip, {"首页", "菜单", "下页", "", "▲▼", "确定"}, true},
                    {"Image5", kStrip, kActionPage1, true}};
        f.keyY = kParamKeyY;
        break;
    case 17:
    case 19:
    case 22:
        // The three screens share one layout except for the title and this slightly shifted bezel
        // of screen 17.
        if (n == 17) f.bezel = {480, 195, 11235, 9000};
        f.banner = {"Image2", banner2280,
                    n == 17 ? "CAN遥控器电流调节--快速"
                            : n == 19 ? "CAN遥控器电流调节--慢速" : "CAN遥控器臂架线性调节"};
        f.strips = {{"Image3", kStrip, kEditPage1}, {"Image4", kStrip, kActionPage1, true}};
        f.keyY = kTuningKeyY;
        break;
    case 18:
    case 21:
    case 23:
        f.banner = {"Image2", banner2280,
                    n == 18 ? "CAN遥控器电流调节--快速"
                            : n == 21 ? "CAN遥控器电流调节--慢速" : "CAN遥控器臂架线性调节"};
        f.strips = {{"Image3", kStrip, kEditPage2}, {"Image4", kStrip, kActionPage2, true}};
        f.keyY = kTuningKeyY;
        break;
    case 20:
        f.banner = {"Image2", {2160, 1560, 7095, 615}, "修改时钟"};
        // The visible strip has no arrows. The hidden one is wider, from 9231 to 10027 against
        // 9240 to 9975, so it covers the first completely when shown.
        f.strips = {{"Image3", kStrip, {"首页", "菜单", "", "", "", "确定"}},
                    {"Image4", {9231, 2280, 796, 5415}, {"首页", "菜单", "◀▶", "▲", "▼", "确定"}, true}};
        f.keyY = kParamKeyY;
        break;
    case 24:
        f.banner = {"Image2", {2280, 1560, 6735, 615}, "泵送参数"};
        f.strips = {{"Image3", kStrip, kEditPage2}, {"Image4", kStrip, kActionPage2, true}};
        f.keyY = kParamKeyY;
        break;
    case 25:
        f.banner = {"Image2", {2280, 1560, 6975, 615}, "System Function Menu"};
        // The line break inside the first entry becomes part of the picture name. withFrame gives
        // this screen's strip a Times font instead of the Song font.
        f.strips = {{"Image4", kStrip, {"Home\nPage", "", "", "▲", "▼", "OK"}}};
        f.keyY = kParamKeyY;
        break;
    case 27:
        f.bezel = {468, 200, 11235, 9000};
        f.banner = {"Image2", {2160, 1560, 6855, 615}, "防倾翻和臂架减震参数"};
        f.strips = {{"Image3", {9120, 2280, 735, 5415}, {"首页", "菜单", "", "◀▶", "▲▼", "确定"}},
                    {"Image4", {9120, 2280, 735, 5415}, {"首页", "菜单", "", "执行", "", "确定"}, true}};
        f.keyY = kTuningKeyY;
        break;
    // An unlisted number still gets the housing and the six keys.
    default: break;
    }
    return f;
}

}  // namespace

std::string bannerPicture(std::string_view title) { return "banner:" + std::string(title); }

// Joins the entries with '|'. Empty entries keep their separator, so an entry's position still
// tells its key: screen 5 gives "legend:首页|菜单||下页||". An entry must not contain '|' itself, and
// the number of entries is not checked.
std::string legendPicture(std::initializer_list<std::string_view> sixEntries) {
    std::string s = "legend:";
    bool first = true;
    for (auto e : sixEntries) {
        if (!first) s += '|';
        s += e;
        first = false;
    }
    return s;
}

// Takes the content by value and moves its controls into the result, between the strips and the
// soft keys.
std::vector<Control> withFrame(int n, std::vector<Control> content) {
    const FrameLayout f = layoutOf(n);
    std::vector<Control> all;
    // Bezel, banner, at most three strips and six keys make 11, so 12 spares the vector a
    // reallocation.
    all.reserve(content.size() + 12);
    all.push_back(image("Image1", f.bezel, f.bezelPicture).border(f.bezelBorder));
    if (f.banner.id) all.push_back(image(f.banner.id, f.banner.rect, bannerPicture(f.banner.title)));
    for (const Strip& s : f.strips) {
        auto& e = s.entries;
        // legendPicture takes an initializer list, which cannot be made from an array, hence the
        // entries written out.
        Control strip = image(s.id, s.rect, legendPicture({e[0], e[1], e[2], e[3], e[4], e[5]}));
        strip.font(n == 25 ? fonts::times14 : fonts::song14).fore(colours::blue);
        if (s.hidden) strip.hidden();
        all.push_back(std::move(strip));
    }
    for (auto& c : content) all.push_back(std::move(c));
    for (int k = 0; k < 6; ++k) {
        std::string id = "Command" + std::to_string(k + 1);
        // Screen 24 has its sixth key as element 0 of a control array, so the id carries an index
        // while the caption stays F6.
        if (n == 24 && k == 5) id = "Command6(0)";
        all.push_back(button(id, {10440, f.keyY[std::size_t(k)], 655, 650}, "F" + std::to_string(k + 1))
                          .font(fonts::timesBold14)
                          .back(colours::white));
    }
    return all;
}

Colour frameWindowBack(int n) { return n == 24 ? colours::white : Colour::rgb(240, 240, 240); }

}  // namespace pump
