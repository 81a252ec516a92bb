// Draws every screen offscreen, as the window shows it, and checks the frame's pixels
// and that every character drawn has a glyph in the font it is drawn with; then the
// pictures at other scales and as the PNG files the scenario runner writes.
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QRawFont>
#include <QTemporaryDir>
#include <QDir>
#include <QDirIterator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <map>
#include <ostream>
#include <set>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/System.h"
#include "core/TextFile.h"
#include "window/view/ScreenPainter.h"

// Sizes in failure messages as 859x633, not as bytes.
inline void PrintTo(const QSize& size, std::ostream* os) { *os << size.width() << "x" << size.height(); }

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
    // Labels are drawn with their CRLFs as line feeds.
    auto normalised = [](QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); };
    std::set<QString> seen;
    view::setTextObserver([&](const QString& text, const QFont& font) {
        seen.insert(normalised(text));
        glyphs.check(text, font.families(), current);
    });
    // The glyph check holds only for the texts that reach it: every text the screen shows
    // must have been seen.
    int texts = 0;
    std::map<QString, QStringList> unseen;  // controls, by where they were drawn
    auto render = [&](const Screen& s) {
        seen.clear();
        QImage img = view::renderScreen(s);
        for (const Control& c : s.controls()) {
            if (!c.visible() || (c.kind() != ControlKind::Label && c.kind() != ControlKind::TextBox &&
                                 c.kind() != ControlKind::CommandButton))
                continue;
            const QString text = normalised(QString::fromStdString(c.caption()));
            if (text.isEmpty()) continue;
            ++texts;
            if (!seen.count(text)) unseen[current] << QString::fromStdString(c.id());
        }
        return img;
    };
    for (int n = 1; n <= kScreenCount; ++n) {
        SCOPED_TRACE("Form" + std::to_string(n));
        current = QStringLiteral("Form%1").arg(n);
        sys.goTo(n);
        const Screen& s = *sys.visibleScreen();
        QImage img = render(s);
        ASSERT_EQ(img.size(), QSize(view::kWidth, view::kHeight));
        for (const Control& c : s.controls()) {
            if (c.kind() == ControlKind::CommandButton) {
                EXPECT_EQ(pixelAt(img, c.rect(), 0.2, 0.2), QColor(Qt::white)) << c.id();
            }
            if (c.kind() != ControlKind::Image || !c.visible()) continue;
            if (c.picture().rfind("banner:", 0) == 0) {
                // The title's red field fills the right end of the banner.
                EXPECT_EQ(pixelAt(img, c.rect(), 0.985, 0.5), QColor(255, 0, 0)) << c.id();
                EXPECT_EQ(pixelAt(img, c.rect(), 0.01, 0.05), QColor(Qt::white)) << c.id();
            }
            if (c.picture().rfind("legend:", 0) == 0) {
                // Inside each square, away from its word or icon: white.
                for (int k = 0; k < 6; ++k) {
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
    render(*sys.visibleScreen());
    for (int n = 1; n <= kScreenCount; ++n) {
        current = QStringLiteral("Form%1, hidden controls shown").arg(n);
        Screen& s = sys.screen(n);
        for (Control& c : s.controls()) c.setVisible(true);
        sys.goTo(n);
        render(s);
    }
    view::setTextObserver({});
    EXPECT_GT(texts, 0);
    for (const auto& [where, controls] : unseen)
        ADD_FAILURE() << "texts drawn unseen by the glyph check in " << where.toStdString() << ": "
                      << controls.join(", ").toStdString();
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

// Share of the pixels of two pictures of one size where some channel differs by more
// than `tolerance`.
double differingShare(const QImage& a, const QImage& b, int tolerance) {
    const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
    long differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            const int d = std::max({std::abs(qRed(p[col]) - qRed(q[col])), std::abs(qGreen(p[col]) - qGreen(q[col])),
                                    std::abs(qBlue(p[col]) - qBlue(q[col])), std::abs(qAlpha(p[col]) - qAlpha(q[col]))});
            if (d > tolerance) ++differing;
        }
    }
    return double(differing) / (double(x.width()) * x.height());
}

// Every scale shows the whole screen, only larger or smaller: shrunk to the smaller of the
// two sizes, the picture and the one at scale 1 differ only in the odd pixel of smoothing
// or of text drawn at another size.
TEST_F(RenderTest, ScaleMultipliesTheSize) {
    struct Case {
        double scale;
        QSize size;
    };
    const Case cases[] = {
        {0.5, {430, 317}},
        {0.9, {773, 570}},
        {1.5, {1289, 950}},
        {2.0, {1718, 1266}},
    };
    sys.goTo(9);
    const Screen& s = *sys.visibleScreen();
    const QImage one = view::renderScreen(s);
    for (const Case& c : cases) {
        SCOPED_TRACE("scale " + QString::number(c.scale).toStdString());
        const QImage img = view::renderScreen(s, c.scale);
        EXPECT_EQ(img.size(), c.size);
        if (img.size() != c.size) continue;
        const QSize common = c.scale < 1 ? c.size : one.size();
        auto shrunk = [&](const QImage& i) { return i.scaled(common, Qt::IgnoreAspectRatio, Qt::SmoothTransformation); };
        // Text drawn larger and shrunk differs from the text drawn at 1 in a few hundredths
        // of the pixels; a cropped or shifted picture differs in a fifth or more of them.
        EXPECT_LT(differingShare(shrunk(img), shrunk(one), 48), 0.05);
    }
}

// What a scenario's render line writes, or why it writes nothing: a scale too small for
// one pixel is told as such, not as a file that cannot be written; a name is written as
// it stands or refused, never as another file; the name and the scale are quoted cut.
TEST_F(RenderTest, WritesThePictureOrSaysWhyNot) {
    QTemporaryDir dir;
    if (!dir.isValid()) GTEST_SKIP() << "no temporary folder: " << dir.errorString().toStdString();
    const std::string folder = dir.path().toStdString();
    const std::string tooSmall = " is too small for a picture of the window (859 × 633 pixels at scale 1)";
    const std::string longName = folder + "/missing/" + std::string(90, 'n') + ".png";
    const std::string nul = folder + "/a" + std::string(1, '\0') + "b.png";
    // An older file where the name cut at its NUL byte would land.
    const std::string cutAtNul = folder + "/a";
    QFile old(QString::fromStdString(cutAtNul));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    old.close();
    struct Case {
        std::string file;
        double scale;
        std::string error;  // "" where the picture is written
        QSize size;
    };
    const Case cases[] = {
        {folder + "/one.png", 1, "", {859, 633}},
        {folder + "/half.png", 0.5, "", {430, 317}},
        {folder + "/宋体.png", 1, "", {859, 633}},
        {folder + "/dot.png", 0.0016, "", {1, 1}},  // 1.37 × 1.01: a pixel each way
        {folder + "/below.png", 0.001, "scale 0.001" + tooSmall, {}},  // 0.86 × 0.63, though it rounds to 1 × 1
        {folder + "/line.png", 0.0007, "scale 0.0007" + tooSmall, {}},
        {folder + "/none.png", 0.0001, "scale 0.0001" + tooSmall, {}},
        {folder + "/tiny.png", 1e-299, "scale 0." + std::string(58, '0') + "..." + tooSmall, {}},
        {folder + "/missing/one.png", 1, "cannot write \"" + folder + "/missing/one.png\" (", {}},
        {longName, 1, "cannot write \"" + longName.substr(0, 60) + "...\" (", {}},
        {nul, 1, "cannot write \"" + folder + "/a\\x00b.png\": a file name holds no NUL byte", {}},
        {folder + "/x\xFF\xFE.png", 1, "cannot write \"" + folder + "/x\\xFF\\xFE.png\": the file name is not UTF-8", {}},
    };
    sys.goTo(9);
    const Screen& s = *sys.visibleScreen();
    QStringList written;
    for (const Case& c : cases) {
        SCOPED_TRACE(printable(c.file) + " at " + QString::number(c.scale).toStdString());
        const std::string error = view::writeScreenPng(s, c.file, c.scale);
        // Where the reason is the system's (it ends in "("), the line up to it.
        if (c.error.ends_with(" (")) {
            EXPECT_EQ(error.substr(0, c.error.size()), c.error) << error;
        } else {
            EXPECT_EQ(error, c.error);
        }
        const QString file = QString::fromStdString(c.file);
        if (!c.error.empty()) continue;
        written << file.section('/', -1);
        QImage picture(file, "PNG");
        EXPECT_EQ(picture.size(), c.size);
        EXPECT_TRUE(picture.convertToFormat(QImage::Format_ARGB32) ==
                    view::renderScreen(s, c.scale).convertToFormat(QImage::Format_ARGB32))
            << "the file does not hold the screen's picture at this scale";
    }
    // Nothing else was written: no picture that failed, no file under a changed name, no
    // temporary file left beside them; the file where a cut name would land is untouched.
    written << QStringLiteral("a");
    QStringList there = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    written.sort();
    there.sort();
    EXPECT_EQ(there.join(' ').toStdString(), written.join(' ').toStdString());
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll().toStdString(), "old");
}

// A write that fails part-way, as on a full disk: pump-scenario runs with a file-size
// limit below the size of the picture (and SIGXFSZ ignored, so that the write fails
// rather than kills it). The render fails, an older picture stays byte for byte, a new
// one is not there, and nothing is left beside them.
TEST(RenderFile, AFailedWriteLeavesTheFolderAsItWas) {
    QTemporaryDir dir;
    if (!dir.isValid()) GTEST_SKIP() << "no temporary folder: " << dir.errorString().toStdString();
    const QString folder = dir.path();
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile f(folder + "/" + name);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    const auto read = [&](const QString& name) {
        QFile f(folder + "/" + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // The run screen's picture at scale 2, ~40 kB, is the older file.
    System sys{std::make_shared<FollowingClock>(LocalDateTime{}, [] { return 0; })};
    sys.goTo(3);
    ASSERT_EQ(view::writeScreenPng(*sys.visibleScreen(), (folder + "/old.png").toStdString(), 2), "");
    const QByteArray old = read(QStringLiteral("old.png"));
    constexpr rlim_t kLimit = 8192;
    ASSERT_GT(old.size(), 2 * qsizetype(kLimit));
    ASSERT_TRUE(write(QStringLiteral("old.scn"), "start\nwait 2s\nrender old.png scale 2\n"));
    ASSERT_TRUE(write(QStringLiteral("new.scn"), "start\nwait 2s\nrender new.png scale 2\n"));

    for (const std::string picture : {"old", "new"}) {
        const std::string scenario = picture + ".scn";
        SCOPED_TRACE(scenario);
        int out[2];
        ASSERT_EQ(pipe2(out, O_CLOEXEC), 0);
        // The child only makes calls that are safe after a fork: no allocation.
        const QByteArray where = QFile::encodeName(folder);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const rlimit limit{kLimit, kLimit};
            if (dup2(out[1], STDOUT_FILENO) < 0 || chdir(where.constData()) != 0 ||
                setrlimit(RLIMIT_FSIZE, &limit) != 0 || signal(SIGXFSZ, SIG_IGN) == SIG_ERR)
                _exit(120);
            execl(PUMP_SCENARIO_TOOL, "pump-scenario", scenario.c_str(), static_cast<char*>(nullptr));
            _exit(121);
        }
        close(out[1]);
        std::string lines;
        char buf[4096];
        for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) != 0;)
            if (n > 0) lines.append(buf, std::size_t(n));
            else if (errno != EINTR) break;
        close(out[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
        EXPECT_EQ(WEXITSTATUS(status), 1) << lines;
        EXPECT_EQ(lines, "FAIL " + scenario + ":3: cannot write \"" + picture + ".png\" (File too large)\n0 passed, 1 failed\n");
        EXPECT_TRUE(read(QStringLiteral("old.png")) == old) << "the older picture changed";
        QStringList there = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        EXPECT_EQ(there.join(' ').toStdString(), "new.scn old.png old.scn");
    }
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
