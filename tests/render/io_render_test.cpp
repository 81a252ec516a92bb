// The I/O-test pages drawn offscreen: lamps, row fills, group markers and grid lines
// where the pages' tables put them, and every text run drawn in its own font.
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <ostream>

#include <set>
#include <string>
#include <tuple>

#include "core/System.h"
#include "shell/IoTables.h"
#include "window/view/IoPictures.h"
#include "window/view/ScreenPainter.h"

// Draws the I/O pages into an image and probes single pixels at places computed from the layout
// constants of the io tables. The fixture's page() must come first, because it makes a screen
// visible and fills the image, and rectOf() then reads control rectangles from that visible
// screen. The last test needs no screen: it paints each picture by itself and compares the texts
// reported by the text observer with the texts in the tables. PrintTo lets a failed colour
// comparison show the colour's name.
void PrintTo(const QColor& c, std::ostream* os) { *os << c.name().toStdString(); }

namespace pump {
namespace {

// The lamp and fill colours are compared exactly, so the probes must hit plain areas and not
// smoothed edges.
const QColor kLit(0, 0, 255);
const QColor kUnlit(125, 125, 125);
const QColor kTeal(119, 193, 199);

class IoRenderTest : public ::testing::Test {
protected:
    // The result refers to the fixture's one image, so the next call overwrites what an earlier
    // reference shows.
    const QImage& page(int n) {
        sys.goTo(n);
        image = view::renderScreen(*sys.visibleScreen());
        return image;
    }
    Rect rectOf(const std::string& control) const { return sys.visibleScreen()->ctl(control).rect(); }

    // The clock gets a default date and a source that returns 0 at each call, not the machine's
    // time.
    System sys{std::make_shared<FollowingClock>(LocalDateTime{}, [] { return 0; })};
    QImage image;
};

// Truncation picks the pixel that contains the point.
QColor at(const QImage& img, double xTwips, double yTwips) {
    return img.pixelColor(int(xTwips / view::kTwipsPerPixel), int(yTwips / view::kTwipsPerPixel));
}

// The limits let slightly blended red through: (255, 80, 80) counts, while a half blend with
// white, (255, 128, 128), does not.
bool isRed(const QColor& c) { return c.red() > 200 && c.green() < 90 && c.blue() < 90; }
// Lightness is the mean of the largest and smallest channel, so the teal fill at 159 and the unlit
// lamp at 125 are not dark.
bool isDark(const QColor& c) { return c.lightness() < 100; }

// Takes twips at 15 to the pixel and includes both ends: 30 to 400 covers pixel columns 2 to 26.
bool anyRed(const QImage& img, double x0, double y0, double x1, double y1) {
    for (int y = int(y0 / 15); y <= int(y1 / 15); ++y)
        for (int x = int(x0 / 15); x <= int(x1 / 15); ++x)
            if (isRed(img.pixelColor(x, y))) return true;
    return false;
}

// Rows marked '1' in a pattern of one character per row.
bool marked(const std::string& pattern, std::size_t row) { return pattern.at(row) == '1'; }

// One lamp column with the point list beside it.
struct Column {
    int page;
    const char* lamps;
    const char* list;
    // One character per row with the first row first, so "01000000010" marks rows 2 and 10. A
    // pattern shorter than the rows asked for makes at() throw.
    std::string lit, filled, markers;
};

TEST_F(IoRenderTest, LampsFillsAndMarkersOfThePointLists) {
    // Lit and filled are separate patterns because they can differ: the first column of Form12 has
    // a lit lamp in row 1 but no filled row.
    const Column columns[] = {
        {5, "Image3", "Image2", "01000000010", "01000000010", "00010110010"},
        {5, "Image5", "Image4", "01000000010", "01000000010", "00010110010"},
        {11, "Image4", "Image5", "00000011110", "00000011110", "00010010010"},
        {11, "Image6", "Image7", "00000011101", "00000011101", "00000110000"},
        {12, "Image4", "Image6", "10000000000", "00000000000", "00000000100"},
        {12, "Image5", "Image7", "00000000000", "00000000000", "00000000100"},
    };
    for (const Column& col : columns) {
        const QImage& img = page(col.page);
        const Rect lamps = rectOf(col.lamps), list = rectOf(col.list);
        for (std::size_t i = 0; i < 11; ++i) {
            SCOPED_TRACE("Form" + std::to_string(col.page) + " " + col.list + " row " + std::to_string(i + 1));
            // Eleven lamps span ten pitches between the first and last centres. Half of the height
            // left over is therefore the first centre: a picture 11 pitches high puts it half a
            // pitch down.
            const double lampY = lamps.y + (lamps.h - 10 * io::kRowPitch) / 2.0 + double(i) * io::kRowPitch;
            EXPECT_EQ(at(img, lamps.x + lamps.w / 2.0, lampY), marked(col.lit, i) ? kLit : kUnlit);
            // Level with its lamp; the fill is probed at the frame's right end, clear of the texts.
            const double rowTop = list.y + io::kListTop + double(i) * io::kRowPitch;
            // Lamp and row come from two different pictures, so one pixel of rounding, 15 twips,
            // is allowed between them.
            EXPECT_NEAR(lampY, rowTop + io::kRowHeight / 2.0, 15);
            EXPECT_EQ(at(img, list.x + list.w - 90, rowTop + io::kRowHeight / 2.0), marked(col.filled, i) ? kTeal : QColor(Qt::white));
            // The searched area stays 30 twips inside the frame and 40 twips away from the rows
            // above and below, so that only this row's marker can count.
            EXPECT_EQ(anyRed(img, list.x + 30, rowTop + 40, list.x + 400, rowTop + io::kRowHeight - 40), marked(col.markers, i));
        }
    }
}

TEST_F(IoRenderTest, SecondOutputPageHasEightPointsAndTheNinthBelow) {
    const QImage& img = page(13);
    const Rect pic = rectOf("Image4");
    // One pattern for each of the two columns, four rows in each.
    const std::string lit[] = {"0000", "0000"}, filled[] = {"0011", "0110"}, markers[] = {"0000", "0010"};
    for (int c = 0; c < 2; ++c) {
        const double left = pic.x + c * io::kPanelColumnPitch;
        for (std::size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE("column " + std::to_string(c + 1) + " row " + std::to_string(i + 1));
            const double top = pic.y + double(i) * io::kPanelPitch;
            // The lamp starts 10 twips inside the column, and half its size leads to the centre.
            EXPECT_EQ(at(img, left + 10 + io::kPanelLamp / 2.0, top + io::kPanelLamp / 2.0), marked(lit[c], i) ? kLit : kUnlit);
            const double boxLeft = left + io::kPanelBoxLeft;
            EXPECT_EQ(at(img, boxLeft + io::kPanelBoxWidth - 90, top + 50), marked(filled[c], i) ? kTeal : QColor(Qt::white));
            EXPECT_EQ(anyRed(img, boxLeft + 30, top + 40, boxLeft + 400, top + 360), marked(markers[c], i));
        }
    }
    // The fifth row's lamp is the page's own shape, in line with the picture's lamps.
    EXPECT_EQ(at(img, 2050 + 187, 4600 + 187), QColor(128, 128, 128));
}

// Lines crossed by a scan from `from` to `to` (pixels), one dark run per line.
int linesCrossed(const QImage& img, QPoint from, QPoint to) {
    int lines = 0;
    bool inLine = false;
    // The step is the sign of the distance on each axis, for example (0, 1) for a scan straight
    // down. The scan must be horizontal, vertical or exactly diagonal, or it would pass the end
    // point without meeting it.
    const QPoint step((to.x() > from.x()) - (to.x() < from.x()), (to.y() > from.y()) - (to.y() < from.y()));
    for (QPoint p = from;; p += step) {
        const bool dark = isDark(img.pixelColor(p));
        // Only the change from light to dark counts, so a line several pixels thick is still one
        // line.
        if (dark && !inLine) ++lines;
        inLine = dark;
        // The end is tested after its pixel has been read, so a border on the last pixel is
        // counted, and a scan of a single point also ends.
        if (p == to) break;
    }
    return lines;
}

TEST_F(IoRenderTest, CurrentTablesAreGridsOfTheirRowsAndColumns) {
    const QImage& img = page(14);
    // Control, rows and columns. A grid has one line more than it has cells: Image4 with 3 rows
    // and 4 columns must show 4 lines going down and 5 going across.
    const std::tuple<const char*, int, int> tables[] = {{"Image4", 3, 4}, {"Image5", 5, 5}};
    for (const auto& [control, rows, columns] : tables) {
        SCOPED_TRACE(control);
        const QRectF r = view::toPixels(rectOf(control));
        // The right and bottom edges lie just past the rectangle, so one is taken off to stay on
        // its last pixel.
        const int left = int(r.left()), top = int(r.top()), right = int(r.right()) - 1, bottom = int(r.bottom()) - 1;
        // Near the left edge and just below the top edge, where no text reaches.
        EXPECT_EQ(linesCrossed(img, {left + 6, top}, {left + 6, bottom}), rows + 1);
        EXPECT_EQ(linesCrossed(img, {left, top + 4}, {right, top + 4}), columns + 1);
    }
}

TEST(IoPictures, EveryRunIsDrawnInItsFont) {
    using Seen = std::tuple<QString, QString, bool>;  // text, first family, bold
    std::set<Seen> seen;
    // The observer holds a reference to the local set, so it must be cleared before this test
    // ends.
    view::setTextObserver([&](const QString& text, const QFont& f) { seen.insert({text, f.families().value(0), f.bold()}); });
    std::set<Seen> expected;
    auto expect = [&](const io::TextRun& run) {
        // The expected family goes through the same qtFont mapping as the drawn one, so a
        // substituted family name matches on both sides.
        expected.insert({QString::fromStdString(run.text), view::qtFont(run.font).families().value(0), run.font.bold});
    };
    for (const io::IoPicture& pic : io::ioPictures()) {
        // At 15 twips to the pixel, each picture is painted at its own size.
        QImage img(pic.width / 15, pic.height / 15, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::white);
        QPainter p(&img);
        EXPECT_TRUE(view::paintIoPicture(p, pic.name, QRectF(0, 0, img.width(), img.height()))) << pic.name;
        // Lamp columns are left out of the expected texts; they are still painted above.
        if (pic.kind != io::PictureKind::LampColumn)
            for (const auto* rows : pic.points)
                for (const io::PointRow& row : *rows)
                    for (const io::TextRun& run : row.runs) expect(run);
        if (pic.grid)
            for (const auto& row : pic.grid->rows)
                for (const io::Cell& cell : row)
                    for (const io::TextRun& run : cell) expect(run);
    }
    view::setTextObserver({});
    for (const Seen& e : expected)
        EXPECT_TRUE(seen.count(e)) << std::get<0>(e).toStdString() << " in " << std::get<1>(e).toStdString();
    // The markers keep their own fonts.
    EXPECT_TRUE(seen.count({QStringLiteral("C"), view::qtFont({"Times New Roman", 12}).families().value(0), true}));

    QImage img(10, 10, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    // A name that is not in the tables must be reported by the return value.
    EXPECT_FALSE(view::paintIoPicture(p, "io:nothing", QRectF(0, 0, 10, 10)));
}

}  // namespace
}  // namespace pump
