// The I/O-test pages: their pictures are the ones the tables hold, at the controls'
// sizes, and F1 re-applies the forced-pumping flag to the blink whatever the blink was.
#include <gtest/gtest.h>

#include <set>

#include "core/System.h"
#include "shell/IoTables.h"
#include "test_support.h"

namespace pump {
namespace {

using testing::Panel;

constexpr int kPages[] = {5, 11, 12, 13, 14};

TEST(IoPages, EveryPictureTheyNameIsInTheTablesAtTheControlsSize) {
    Panel panel;
    std::set<std::string> shown;
    for (int n : kPages) {
        for (const Control& c : panel.screen(n).controls()) {
            if (c.kind() != ControlKind::Image || c.picture().rfind("io:", 0) != 0) continue;
            SCOPED_TRACE("Form" + std::to_string(n) + " " + c.id() + " " + c.picture());
            const io::IoPicture* pic = io::ioPicture(c.picture());
            ASSERT_NE(pic, nullptr);
            // The picture is drawn in its own twips: a size that differs would stretch its texts.
            EXPECT_EQ(pic->width, c.rect().w);
            EXPECT_EQ(pic->height, c.rect().h);
            EXPECT_TRUE(shown.insert(c.picture()).second) << "shown twice";
        }
    }
    for (const io::IoPicture& pic : io::ioPictures()) EXPECT_TRUE(shown.count(pic.name)) << pic.name << " shown nowhere";
}

TEST(IoPages, TablesHaveTheirRows) {
    for (const io::IoPicture& pic : io::ioPictures()) {
        SCOPED_TRACE(pic.name);
        switch (pic.kind) {
        case io::PictureKind::LampColumn:
        case io::PictureKind::PointList:
            ASSERT_EQ(pic.points.size(), 1u);
            EXPECT_EQ(pic.points[0]->size(), 11u);
            break;
        case io::PictureKind::PointPanel:
            ASSERT_EQ(pic.points.size(), 2u);
            for (const auto* rows : pic.points) EXPECT_EQ(rows->size(), 4u);
            break;
        case io::PictureKind::Table: {
            ASSERT_NE(pic.grid, nullptr);
            int width = 0;
            for (int w : pic.grid->columns) width += w;
            EXPECT_EQ(width, pic.width);
            for (const auto& row : pic.grid->rows) EXPECT_EQ(row.size(), pic.grid->columns.size());
            break;
        }
        }
    }
}

// The real way to a page keeps flag and blink in step; here they are set apart on purpose.
TEST(IoPages, HomeReappliesTheFlagToTheBlink) {
    struct Case {
        Colour flag;
        bool blinkBefore;
        bool blinkAfter;
    };
    const Case cases[] = {
        {colours::red, false, true},
        {colours::red, true, true},
        {colours::green, true, false},
        {colours::green, false, false},
        {colours::windowText, true, true},
        {colours::windowText, false, false},
    };
    Panel panel;
    panel.run("wait 2s\npress F2\npress F1\nexpect screen Form3");
    Screen& run = panel.screen(3);
    for (int n : kPages) {
        for (const Case& c : cases) {
            SCOPED_TRACE("Form" + std::to_string(n) + " flag " + c.flag.str() + (c.blinkBefore ? " blinking" : " still"));
            panel.sys().goTo(n);
            run.ctl("Label20").setFore(c.flag);
            run.ctl("Timer2").setEnabled(c.blinkBefore);
            panel.sys().press(1);
            EXPECT_EQ(panel.sys().visibleNumber(), 3);
            EXPECT_EQ(run.ctl("Timer2").enabled(), c.blinkAfter);
            EXPECT_EQ(run.ctl("Label20").fore(), c.flag);
        }
    }
}

}  // namespace
}  // namespace pump
