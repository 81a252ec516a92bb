/*
 * Keeps the texts and lamp states of the I/O pages as constant tables and hands them out as named
 * pictures. A row is put together from short runs, each with its own font, because one line mixes
 * Chinese names, Latin codes and markers. The helpers lamps, list and table wrap a table without
 * copying it; ioPictures gathers the wrapped tables once and ioPicture searches them by name.
 * Since the pictures hold pointers to the tables, the tables must be constructed before a
 * picture's contents are read, which rules out reading them from another file's static
 * initialiser.
 */
#include "shell/IoTables.h"

namespace pump::io {

namespace {

const Font kSong{"宋体", 12};
const Font kTimes{"Times New Roman", 12};
const Font kTimesBold{"Times New Roman", 12, true};

TextRun name(std::string t) { return {RunKind::Name, std::move(t), kSong}; }
TextRun code(std::string t) { return {RunKind::Code, std::move(t), kTimes}; }
// The markers are shared constants; each row that uses one gets its own copy. The Roman numerals
// take the Song font, the Latin markers Times.
const TextRun markC{RunKind::Marker, "C", kTimesBold};
const TextRun mark2{RunKind::Marker, "Ⅱ", kSong};
const TextRun mark3{RunKind::Marker, "Ⅲ", kSong};
const TextRun mark45{RunKind::Marker, "45/8", kTimes};

// The two states are independent: filled concerns the row's frame, lit its lamp. The four
// constants below are the four combinations.
struct Lamp {
    bool filled, lit;
};
constexpr Lamp plain{false, false};
constexpr Lamp filledLit{true, true};
constexpr Lamp filledUnlit{true, false};
constexpr Lamp plainLit{false, true};

// A row without a lamp argument has an unfilled frame and an unlit lamp.
PointRow row(std::vector<TextRun> runs, Lamp l = plain) { return {std::move(runs), l.filled, l.lit}; }

// Input points, page 1.
const std::vector<PointRow> form5Left{
    row({name("紧急停止"), code("B112")}),
    row({name("行驶位置"), code("A119")}, filledLit),
    row({name("正泵"), code("A125")}),
    row({markC, name("遥控正泵"), code("B215")}),
    row({name("排量增加"), code("A113")}),
    row({mark3, code("SQ1"), code("-"), code("A117")}),
    row({mark3, code("SQ3"), code("-"), code("B124")}),
    row({name("主缸前进"), code("A211")}),
    row({name("摆缸前进"), code("B125")}),
    row({mark2, name("压力检测一"), code("B129")}, filledLit),
    row({name("手动升速"), code("B210")}),
};
// Row i stands beside row i of the left table, as with 正泵 and 反泵 at index 2. Inserting a row on
// one side alone would shift the pairs below it.
const std::vector<PointRow> form5Right{
    row({name("遥控"), code("A124")}),
    row({name("泵送位置"), code("A120")}, filledLit),
    row({name("反泵"), code("A208")}),
    row({markC, name("遥控反泵"), code("B114")}),
    row({name("排量减少"), code("A114")}),
    row({mark3, code("SQ2"), code("-"), code("A220")}),
    row({mark3, code("SQ4"), code("-"), code("A214")}),
    row({name("主缸后退"), code("A212")}),
    row({name("摆缸后退"), code("A215")}),
    row({mark2, name("压力检测二"), code("B120")}, filledLit),
    row({name("手动降速"), code("B209")}),
};

// Input points, page 2.
const std::vector<PointRow> form11Left{
    row({name("高压"), code("A209")}),
    row({name("水泵开关"), code("A112")}),
    row({name("臂架到位"), code("B212")}),
    row({markC, name("臂架动作"), code("B114")}),
    row({name("喇叭按钮"), code("A116")}),
    row({name("搅拌反转"), code("B109")}),
    row({markC, name("左旋转限位"), code("B119")}, filledLit),
    row({name("支腿"), code("SQ14"), code("-"), code("A111")}, filledLit),
    row({name("支腿"), code("SQ16"), code("-"), code("A128")}, filledLit),
    row({mark3, name("左"), name("/"), name("右退活塞"), code("A129")}, filledLit),
    row({name("退活塞恢复"), code("B116")}),
};
// The last row consists of a code alone; a row needs no name run.
const std::vector<PointRow> form11Right{
    row({name("预热"), code("B208")}),
    row({name("搅拌开关"), code("A210")}),
    row({name("温控开关"), code("B220")}),
    row({name("支腿动作"), code("B113")}),
    row({name("油压表开关"), code("B117")}),
    row({mark45, mark3, name("支腿收"), code("B211")}),
    row({markC, name("右旋转限位"), code("B111")}, filledLit),
    row({name("支腿"), code("SQ15"), code("-"), code("A121")}, filledLit),
    row({name("支腿"), code("SQ17"), code("-"), code("B121")}, filledLit),
    row({name("活塞退出"), code("B115")}),
    row({code("B128")}, filledLit),
};

// Output points, page 1.
const std::vector<PointRow> form12Left{
    row({name("位置切换"), code("B203")}, plainLit),
    row({name("遥控电源"), code("B107")}),
    row({name("蓄能器"), code("B202")}),
    row({name("巡航"), code("B201")}),
    row({name("降速"), code("A201")}),
    row({code("DT2"), code("-"), code("B118")}),
    row({code("DT4"), code("-"), code("A105")}),
    row({name("高压"), code("A107")}),
    row({mark3, code("A"), name("补油阀"), code("B127")}),
    row({name("搅拌阀"), code("A118")}),
    row({name("搅拌反转阀"), code("A127")}),
};
// In the second 高压 row the bracketed text is split into three runs so that "Ⅲ" gets the Song font
// and the rest Times. It is a name run there, not a marker, and so is not drawn red.
const std::vector<PointRow> form12Right{
    row({name("油泵位置指示"), code("A206")}),
    row({name("喇叭"), code("B105")}),
    row({name("旁通阀"), code("B204")}),
    row({name("升速"), code("B102")}),
    row({code("DT1"), code("-"), code("A102")}),
    row({code("DT3"), code("-"), code("A104")}),
    row({code("DT5"), code("-"), code("B126")}),
    row({name("高压"), code("(45/8"), name("Ⅲ"), code(")B110")}),
    row({mark3, code("B"), name("补油阀"), code("A110")}),
    row({name("水泵阀"), code("A126")}),
    row({name("风冷马达"), code("A202")}),
};

// Output points, page 2 (its fifth left row is a shape and a text box of the page).
const std::vector<PointRow> form13Left{
    row({name("活塞退出阀"), code("A203")}),
    row({name("风机补油阀"), code("A205")}),
    row({name("右旋限位阀"), code("B226")}, filledUnlit),
    row({name("前支腿升收控制"), code("A226")}, filledUnlit),
};
// Has four rows like the left table; both go into one PointPanel picture, which draws lamps and
// frames together.
const std::vector<PointRow> form13Right{
    row({name("支腿阀"), code("A204")}),
    row({name("左旋限位阀"), code("B225")}, filledUnlit),
    row({markC, name("发动机熄火"), code("A225")}, filledUnlit),
    row({name("油压表阀"), code("B104")}),
};

// Proportional-valve currents: name and current, twice a row.
const Grid form14Valves{
    {1905, 1100, 1905, 1105},
    {
        {{name("主油泵"), code("B206")}, {code("0mA")}, {name("速度控制值")}, {code("0mA")}},
        {{name("左旋阀电流")}, {code("0mA")}, {name("右旋阀电流")}, {code("0mA")}},
        {{name("发动机速度")}, {code("0mA")}, {name("分动箱速度")}, {code("0mA")}},
    },
};

// One cell with two runs, so that the number is set in Times and the word in Song.
Cell boomSection(const char* number) { return {code(number), name("臂架")}; }

// The widths add up to the picture's width: 1215 + 4 × 1200 = 6015 here, and 1905 + 1100 + 1905 +
// 1105 = 6015 for the valves. Each row has one cell for each column. The currents are fixed text,
// not readings.
const Grid form14Booms{
    {1215, 1200, 1200, 1200, 1200},
    {
        {boomSection("1#"), {name("打开：")}, {code("0mA")}, {name("收回：")}, {code("8mA")}},
        {boomSection("2#"), {name("打开：")}, {code("12mA")}, {name("收回：")}, {code("0mA")}},
        {boomSection("3#"), {name("打开：")}, {code("0mA")}, {name("收回：")}, {code("19mA")}},
        {boomSection("4#"), {name("打开：")}, {code("0mA")}, {name("收回：")}, {code("0mA")}},
        {boomSection("5#"), {name("打开：")}, {code("8mA")}, {name("收回：")}, {code("0mA")}},
    },
};

// Stores the address of rows, so the argument must outlive the picture; a temporary would leave a
// dangling pointer. Eleven rows need 10 × 466 + 400 = 5060 twips, the height given for most lamp
// columns, so a twelfth row would need a taller picture.
IoPicture lamps(std::string n, int w, int h, const std::vector<PointRow>& rows) {
    return {std::move(n), PictureKind::LampColumn, w, h, {&rows}, nullptr};
}
// Points to the same table as the lamp column beside it, so a lamp's state and its row are changed
// in one place.
IoPicture list(std::string n, int w, int h, const std::vector<PointRow>& rows) {
    return {std::move(n), PictureKind::PointList, w, h, {&rows}, nullptr};
}
// Tables use grid and leave points empty; the other kinds do the reverse.
IoPicture table(std::string n, int w, int h, const Grid& g) {
    return {std::move(n), PictureKind::Table, w, h, {}, &g};
}

}  // namespace

// The list is built on the first call and never changed afterwards, so references and pointers
// into it stay valid.
const std::vector<IoPicture>& ioPictures() {
    static const std::vector<IoPicture> all{
        lamps("io:form5.left.lamps", 384, 5060, form5Left),
        list("io:form5.left.list", 2775, 5205, form5Left),
        lamps("io:form5.right.lamps", 384, 5060, form5Right),
        list("io:form5.right.list", 2895, 5205, form5Right),
        lamps("io:form11.left.lamps", 384, 5060, form11Left),
        list("io:form11.left.list", 2775, 5205, form11Left),
        lamps("io:form11.right.lamps", 384, 5060, form11Right),
        list("io:form11.right.list", 2775, 5205, form11Right),
        lamps("io:form12.left.lamps", 384, 5060, form12Left),
        list("io:form12.left.list", 2775, 5205, form12Left),
        lamps("io:form12.right.lamps", 390, 5055, form12Right),
        list("io:form12.right.list", 2655, 5205, form12Right),
        {"io:form13.points", PictureKind::PointPanel, 6615, 1815, {&form13Left, &form13Right}, nullptr},
        table("io:form14.valves", 6015, 1695, form14Valves),
        table("io:form14.booms", 6015, 2415, form14Booms),
    };
    return all;
}

// Compares the whole name, prefix included: "io:form5.left.list" is found, "form5.left.list" gives
// null. The result points into the static list and must not be deleted.
const IoPicture* ioPicture(std::string_view name) {
    for (const IoPicture& p : ioPictures())
        if (p.name == name) return &p;
    return nullptr;
}

}  // namespace pump::io
