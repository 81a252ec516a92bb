// Draws every screen offscreen, as the window shows it, and checks the frame's pixels
// and that every character drawn has a glyph in the font it is drawn with.
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QRawFont>
#include <QDirIterator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/System.h"
#include "window/view/ScreenPainter.h"

namespace pump {
namespace {

// Draws the screens offscreen, compares chosen pixels with the expected frame and checks that the
// fonts can show the texts. A text observer passes each drawn text to Glyphs, which gathers
// missing characters by place, so one run reports them all at the end and does not stop at the
// first. The SVG pictures are checked apart from the drawing, by reading their XML and following
// the font family through the nested elements. main() chooses the offscreen platform before Qt
// starts.
struct Glyphs {
    // Characters missing from every family of the font they were drawn with.
    std::map<QString, std::set<QString>> missing;

    // Qt quietly substitutes another font when a family is not installed. Comparing the family
    // name keeps a glyph of the substitute from counting as support.
    static bool supported(const QStringList& families, char32_t ch) {
        for (const QString& family : families) {
            QFont f(family);
            QRawFont raw = QRawFont::fromFont(f);
            if (raw.isValid() && raw.familyName() == family && raw.supportsCharacter(ch)) return true;
        }
        return false;
    }
    void check(const QString& text, const QStringList& families, const QString& where) {
        // UCS-4 joins surrogate pairs, so a character outside the basic plane is looked up as one.
        for (char32_t ch : text.toUcs4()) {
            // Blanks and line breaks, the ideographic space 0x3000 included, need no glyph.
            if (ch == ' ' || ch == '\n' || ch == '\r' || ch == 0x3000) continue;
            if (!supported(families, ch))
                missing[where + " [" + families.join(",") + "]"].insert(QString::fromUcs4(&ch, 1));
        }
    }
};

// fx and fy are fractions of the rectangle's width and height and must stay below 1, since 1 falls
// just past the edge.
QColor pixelAt(const QImage& img, const Rect& twips, double fx, double fy) {
    QRectF r = view::toPixels(twips);
    return img.pixelColor(int(r.left() + r.width() * fx), int(r.top() + r.height() * fy));
}

class RenderTest : public ::testing::Test {
protected:
    System sys{std::make_shared<FollowingClock>(LocalDateTime{}, [] { return 0; })};
};

TEST_F(RenderTest, EveryScreenDrawsItsFrame) {
    Glyphs glyphs;
    QString current;
    // The lambda refers to current, so changing that string relabels all texts drawn from then on.
    view::setTextObserver([&](const QString& text, const QFont& font) { glyphs.check(text, font.families(), current); });
    for (int n = 1; n <= kScreenCount; ++n) {
        SCOPED_TRACE("Form" + std::to_string(n));
        current = QStringLiteral("Form%1").arg(n);
        sys.goTo(n);
        const Screen& s = *sys.visibleScreen();
        QImage img = view::renderScreen(s);
        // A wrong size ends the test here, because the probes below depend on the scale.
        ASSERT_EQ(img.size(), QSize(view::kWidth, view::kHeight));
        for (const Control& c : s.controls()) {
            // Buttons come before the visibility check, so the place of a hidden one must be white
            // too.
            if (c.kind() == ControlKind::CommandButton) {
                EXPECT_EQ(pixelAt(img, c.rect(), 0.2, 0.2), QColor(Qt::white)) << c.id();
            }
            if (c.kind() != ControlKind::Image || !c.visible()) continue;
            // rfind with position 0 tests whether the name starts with the prefix.
            if (c.picture().rfind("banner:", 0) == 0) {
                // The title's red field fills the right end of the banner.
                EXPECT_EQ(pixelAt(img, c.rect(), 0.985, 0.5), QColor(255, 0, 0)) << c.id();
                EXPECT_EQ(pixelAt(img, c.rect(), 0.01, 0.05), QColor(Qt::white)) << c.id();
            }
            if (c.picture().rfind("legend:", 0) == 0) {
                // Inside each square, away from its word or icon: white.
                for (int k = 0; k < 6; ++k) {
                    // The squares begin 12 units down and repeat every 933 in a strip 5415 high,
                    // and the probe is 90 inside each: about 0.019 for the first and 0.880 for the
                    // sixth.
                    double fy = (12 + 933 * k + 90) / 5415.0;
                    EXPECT_EQ(pixelAt(img, c.rect(), 0.2, fy), QColor(Qt::white)) << c.id() << " square " << k;
                }
            }
        }
    }
    // What the screens show only in some states: the prompts, the alternative legend
    // strips, every hidden control.
    sys.goTo(3);
    sys.press(5);
    current = QStringLiteral("Form3 prompt");
    view::renderScreen(*sys.visibleScreen());
    for (int n = 1; n <= kScreenCount; ++n) {
        current = QStringLiteral("Form%1, hidden controls shown").arg(n);
        Screen& s = sys.screen(n);
        // The controls stay shown in this System, so this pass has to come after the pixel checks.
        // It only feeds the observer.
        for (Control& c : s.controls()) c.setVisible(true);
        sys.goTo(n);
        view::renderScreen(s);
    }
    // Cleared while glyphs and current still exist, since the observer refers to both.
    view::setTextObserver({});
    for (const auto& [where, chars] : glyphs.missing) {
        QString list;
        for (const QString& ch : chars) list += ch;
        ADD_FAILURE() << "no glyph in " << where.toStdString() << ": " << list.toStdString();
    }
}

TEST_F(RenderTest, TitleBannersAndLegendsAreWhereTheFrameSays) {
    sys.goTo(4);
    QImage img = view::renderScreen(*sys.visibleScreen());
    // Function menu: banner 2160,1560 6975 x 600; strip 9239,2280 730 x 5410.
    EXPECT_EQ(pixelAt(img, {2160, 1560, 6975, 600}, 0.9, 0.5), QColor(255, 0, 0));
    EXPECT_EQ(pixelAt(img, {9239, 2280, 730, 5410}, 0.2, 0.02), QColor(Qt::white));
    // Outside the display area on the left: the black housing.
    QColor housing = img.pixelColor(40, 300);
    // The brightest channel decides, so a dark tint passes but no strong single colour does.
    EXPECT_LT(std::max({housing.red(), housing.green(), housing.blue()}), 48);
}

TEST_F(RenderTest, ScaleMultipliesTheSize) {
    sys.goTo(9);
    QImage img = view::renderScreen(*sys.visibleScreen(), 2.0);
    EXPECT_EQ(img.size(), QSize(2 * view::kWidth, 2 * view::kHeight));
}

// The SVG pictures name their fonts; every character of their texts must be in them.
TEST(Pictures, SvgTextsHaveGlyphs) {
    Glyphs glyphs;
    int files = 0;
    // Without the subdirectory flag, only the SVG files directly in the folder are visited.
    QDirIterator it(QStringLiteral(":/pictures"), {QStringLiteral("*.svg")});
    while (it.hasNext()) {
        QString path = it.next();
        ++files;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        QXmlStreamReader xml(&f);
        // A stack with one entry for each open element, above a default for text whose ancestors
        // name no font.
        std::vector<QString> family{QStringLiteral("Liberation Sans")};
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                QString fam = xml.attributes().value(QStringLiteral("font-family")).toString();
                // An element without a font takes its parent's. Otherwise the first name counts,
                // without quotes: "'Times New Roman', serif" gives Times New Roman.
                family.push_back(fam.isEmpty() ? family.back() : fam.remove('\'').split(',').first().trimmed());
            } else if (xml.isEndElement()) {
                family.pop_back();
            } else if (xml.isCharacters() && !xml.isWhitespace()) {
                glyphs.check(xml.text().toString(), {family.back()}, path);
            }
        }
        // A parse error also ends the loop, so without this check a broken file would pass with
        // only part of its text read.
        EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    }
    // An empty resource folder would otherwise pass without checking anything.
    EXPECT_GT(files, 0);
    for (const auto& [where, chars] : glyphs.missing) {
        QString list;
        for (const QString& ch : chars) list += ch;
        ADD_FAILURE() << "no glyph in " << where.toStdString() << ": " << list.toStdString();
    }
}

}  // namespace
}  // namespace pump

int main(int argc, char** argv) {
    // Must be set before the application object is built, because its constructor loads the
    // platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
