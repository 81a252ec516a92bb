#include "window/view/ScreenPainter.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QImageWriter>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>

#include <cmath>

#include "core/TextFile.h"
#include "window/view/Pictures.h"

namespace pump::view {

namespace {

TextObserver& observer() {
    // A static inside the function exists before its first use, whatever the order in which files
    // are initialised.
    static TextObserver o;
    return o;
}

// Close free stand-ins for the panel's fonts, each followed by a CJK font so that
// Chinese text in a Latin font still finds its glyphs.
const QHash<QString, QStringList>& standIns() {
    static const QHash<QString, QStringList> table = {
        {QStringLiteral("宋体"), {"SimSun", "AR PL UMing CN", "AR PL UMing TW"}},
        {QStringLiteral("楷体_GB2312"), {"KaiTi_GB2312", "KaiTi", "AR PL UKai CN", "AR PL UMing CN"}},
        {QStringLiteral("Times New Roman"), {"Times New Roman", "Liberation Serif", "AR PL UMing CN"}},
        {QStringLiteral("MS Sans Serif"), {"MS Sans Serif", "Liberation Sans", "AR PL UMing CN"}},
    };
    return table;
}

// The Debian packages of the free stand-ins.
QString packageOf(const QString& family) {
    static const QHash<QString, QString> packages = {
        {"AR PL UMing CN", "fonts-arphic-uming"}, {"AR PL UMing TW", "fonts-arphic-uming"},
        {"AR PL UKai CN", "fonts-arphic-ukai"},   {"Liberation Serif", "fonts-liberation"},
        {"Liberation Sans", "fonts-liberation"},
    };
    return packages.value(family);
}

QStringList familiesFor(const std::string& name) {
    static QHash<QString, QStringList> resolved;
    const QString key = QString::fromStdString(name);
    auto it = resolved.find(key);
    // Resolved once per name, because the lookup below lists the installed families and qtFont
    // comes through here each time it is called. A font installed later is not picked up for a
    // name already seen.
    if (it != resolved.end()) return *it;
    const QStringList installed = QFontDatabase::families();
    QStringList out;
    for (const QString& f : standIns().value(key, {key, "Liberation Sans", "AR PL UMing CN"}))
        if (installed.contains(f)) out << f;
    if (out.isEmpty()) out << key;
    resolved.insert(key, out);
    return out;
}

// From U+2E80 on, where the CJK blocks begin, a line may break at any character. Letters such as
// "A" or "é" lie below and stay together as words.
bool isWide(QChar c) { return c.unicode() >= 0x2E80; }

void drawLabelText(QPainter& p, const Control& c, const QRectF& r) {
    QString text = QString::fromStdString(c.caption());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.isEmpty()) return;
    QFont f = qtFont(c.font());
    p.setFont(f);
    p.setPen(toQColor(c.fore()));
    int flags = Qt::AlignTop | Qt::TextWordWrap;
    flags |= c.alignment() == Align::Centre ? Qt::AlignHCenter
             : c.alignment() == Align::Right ? Qt::AlignRight : Qt::AlignLeft;
    QRectF inner = c.hasBorder() ? r.adjusted(1, 1, -1, -1) : r;
    p.save();
    p.setClipRect(inner);
    p.drawText(inner, flags, text);
    p.restore();
    noteText(text, f);
}

void paintLabel(QPainter& p, const Control& c) {
    QRectF r = toPixels(c.rect());
    if (!c.isTransparent()) p.fillRect(r, toQColor(c.back()));
    if (c.hasBorder()) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        // A pen one pixel wide centred on half pixels covers one row or column, without blurring
        // into the next.
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    drawLabelText(p, c, r);
}

void paintTextBox(QPainter& p, const Control& c) {
    QRectF r = toPixels(c.rect());
    p.fillRect(r, toQColor(c.back()));
    QRectF inner = r;
    if (c.hasBorder()) {
        // A sunken edge, as an edit box has.
        p.setPen(QPen(QColor(160, 160, 160), 1));
        p.drawLine(QPointF(r.left() + 0.5, r.bottom() - 0.5), QPointF(r.left() + 0.5, r.top() + 0.5));
        p.drawLine(QPointF(r.left() + 0.5, r.top() + 0.5), QPointF(r.right() - 0.5, r.top() + 0.5));
        p.setPen(QPen(QColor(105, 105, 105), 1));
        p.drawLine(QPointF(r.left() + 1.5, r.bottom() - 1.5), QPointF(r.left() + 1.5, r.top() + 1.5));
        p.drawLine(QPointF(r.left() + 1.5, r.top() + 1.5), QPointF(r.right() - 1.5, r.top() + 1.5));
        p.setPen(QPen(QColor(227, 227, 227), 1));
        p.drawLine(QPointF(r.left() + 1.5, r.bottom() - 1.5), QPointF(r.right() - 1.5, r.bottom() - 1.5));
        p.drawLine(QPointF(r.right() - 1.5, r.bottom() - 1.5), QPointF(r.right() - 1.5, r.top() + 1.5));
        p.setPen(QPen(Qt::white, 1));
        p.drawLine(QPointF(r.left() + 0.5, r.bottom() - 0.5), QPointF(r.right() - 0.5, r.bottom() - 0.5));
        p.drawLine(QPointF(r.right() - 0.5, r.bottom() - 0.5), QPointF(r.right() - 0.5, r.top() + 0.5));
        inner = r.adjusted(2, 2, -2, -2);
    }
    const QString text = QString::fromStdString(c.caption());
    if (text.isEmpty()) return;
    QFont f = qtFont(c.font());
    p.setFont(f);
    p.setPen(toQColor(c.fore()));
    QFontMetricsF fm(f);
    // Borderless digit cells stand closer than they are wide: their digit starts at the
    // cell's left edge so that the next cell's back does not cut into it.
    QRectF area = c.hasBorder() ? inner.adjusted(1, 1, -1, 0) : inner;
    p.save();
    p.setClipRect(inner);
    if (c.isMultiLine()) {
        // The Song font's lines are exactly its em apart on the panel; the stand-ins are
        // taller, and at their own spacing the last line of a full box would fall out.
        double pitch = fm.lineSpacing(), baseline = fm.ascent();
        if (c.font().name == fonts::song14.name) {
            pitch = f.pixelSize();
            // Splits the tighter pitch in the font's own ratio: at 19 pixels with an ascent of 17
            // and a descent of 4 the baseline is 19 * 17 / 21, about 15.4.
            baseline = pitch * fm.ascent() / (fm.ascent() + fm.descent());
        }
        double y = area.top();
        for (const QString& line : wrapText(text, fm, area.width())) {
            p.drawText(QPointF(area.left(), y + baseline), line);
            y += pitch;
            // A line that begins inside the box is still drawn and clipped; those that would begin
            // below it are not.
            if (y > area.bottom()) break;
        }
    } else {
        p.drawText(QPointF(area.left(), area.top() + fm.ascent()), text);
    }
    p.restore();
    noteText(text, f);
}

void paintShape(QPainter& p, const Control& c) {
    QRectF r = toPixels(c.rect());
    p.setPen(QPen(toQColor(c.fore()), 1));
    p.setBrush(c.isFilled() ? QBrush(toQColor(c.back())) : Qt::NoBrush);
    p.setRenderHint(QPainter::Antialiasing, true);
    if (c.shapeKind() == ShapeKind::Circle) {
        // One less than the shorter side, so the pen's half pixel on each side still fits: 20 by
        // 30 gives a diameter of 19.
        double d = std::min(r.width(), r.height()) - 1;
        QRectF sq(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
        p.drawEllipse(sq);
    } else {
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    p.setRenderHint(QPainter::Antialiasing, false);
}

void paintLine(QPainter& p, const Control& c) {
    const Rect& e = c.rect();
    p.setPen(QPen(toQColor(c.fore()), 1));
    // For a line w and h hold the end point, not a size, so toPixels would give a wrong rectangle.
    p.drawLine(QPointF(e.x / kTwipsPerPixel, e.y / kTwipsPerPixel), QPointF(e.w / kTwipsPerPixel, e.h / kTwipsPerPixel));
}

void paintImage(QPainter& p, const Control& c) {
    QRectF r = toPixels(c.rect());
    paintPicture(p, c, r);
    if (c.hasBorder()) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

bool isUnderlay(const Control& c) {
    return c.kind() == ControlKind::Image && c.name() == "Image1" && c.index() < 0;
}

}  // namespace

QRectF toPixels(const Rect& r) {
    // Rounds the edges and not the size, so controls that touch in twips touch in pixels. At 15
    // twips per pixel, x 100 and w 100 give 7 to 13; a neighbour at 200 starts at 13, where a
    // rounded width of 7 would overlap it by one.
    return QRectF(std::round(r.x / kTwipsPerPixel), std::round(r.y / kTwipsPerPixel),
                  std::round((r.x + r.w) / kTwipsPerPixel) - std::round(r.x / kTwipsPerPixel),
                  std::round((r.y + r.h) / kTwipsPerPixel) - std::round(r.y / kTwipsPerPixel));
}

QColor toQColor(Colour c) {
    if (c == colours::windowText) return Qt::black;
    if (c == colours::windowBack) return Qt::white;
    if (c.isSystem()) return QColor(240, 240, 240);
    return QColor(c.red(), c.green(), c.blue());
}

QFont qtFont(const Font& f) {
    QFont q;
    q.setFamilies(familiesFor(f.name));
    // Points at 96 dpi. The panel's "MS Sans Serif" is a bitmap font whose nominal size
    // includes its internal leading, so its letters are smaller than a scalable font's.
    const double em = f.size * 4.0 / 3.0 * (f.name == "MS Sans Serif" ? 0.875 : 1.0);
    // 14 points give 18.67 and so 19 pixels; 12 points of "MS Sans Serif" give 16 * 0.875 = 14.
    q.setPixelSize(int(std::lround(em)));
    q.setBold(f.bold);
    q.setStyleStrategy(QFont::PreferAntialias);
    q.setHintingPreference(QFont::PreferFullHinting);
    return q;
}

QStringList missingFonts() {
    const QStringList installed = QFontDatabase::families();
    QStringList lines, named;
    auto need = [&](const QString& family, const QString& panelFont, const QString& what) {
        if (named.contains(family)) return;
        named << family;
        lines << QStringLiteral("font family \"%1\" (for %2\"%3\") not found; install the Debian package %4")
                     .arg(family, what, panelFont, packageOf(family));
    };
    // The fonts the screens and pictures are drawn in (the Kai font only ever as outlines).
    for (const QString& panelFont : {QStringLiteral("宋体"), QStringLiteral("Times New Roman"),
                                    QStringLiteral("MS Sans Serif")}) {
        const QStringList families = standIns().value(panelFont);
        bool any = false, chinese = false;
        for (const QString& f : families) {
            if (!installed.contains(f)) continue;
            any = true;
            chinese = chinese || QFontDatabase::writingSystems(f).contains(QFontDatabase::SimplifiedChinese);
        }
        for (const QString& f : families) {
            if (packageOf(f).isEmpty()) continue;
            if (!any) need(f, panelFont, QString());
            break;
        }
        if (any && !chinese) need(families.last(), panelFont, QStringLiteral("the Chinese texts in "));
    }
    return lines;
}

void setTextObserver(TextObserver o) { observer() = std::move(o); }

void noteText(const QString& text, const QFont& font) {
    if (observer()) observer()(text, font);
}

// Breaks text greedily into lines as full as width allows, without dropping a character: the lines
// joined give the text back, and a blank that no longer fits opens the next line. Empty text gives
// no lines.
QStringList wrapText(const QString& text, const QFontMetricsF& fm, double width) {
    // Whole-pixel advances, as the panel measures its text: the breaks the runs of blanks
    // aim at then fall at the same places whether a half-width glyph is 9.5 or 10 pixels.
    auto advance = [&fm](const QString& s) {
        double w = 0;
        for (QChar ch : s) w += std::round(fm.horizontalAdvance(ch));
        return w;
    };
    // Tokens: one blank, one wide character, or a run of other characters (a word).
    QStringList tokens;
    for (int i = 0; i < text.size();) {
        QChar c = text[i];
        // "AB 宋体" becomes "AB", " ", "宋" and "体".
        if (c == ' ' || isWide(c)) {
            tokens << QString(c);
            ++i;
            continue;
        }
        int j = i;
        while (j < text.size() && text[j] != ' ' && !isWide(text[j])) ++j;
        tokens << text.mid(i, j - i);
        i = j;
    }
    QStringList lines;
    QString line;
    double used = 0;
    auto place = [&](const QString& t, double w) {
        // The test for an empty line lets something wider than the box stand alone instead of
        // leaving an empty line before it.
        if (used + w > width && !line.isEmpty()) {
            lines << line;
            line.clear();
            used = 0;
        }
        line += t;
        used += w;
    };
    for (const QString& t : tokens) {
        double w = advance(t);
        // A long word is not moved to a new line first: with a width of 50, 20 used and characters
        // of 10, "1234567" puts "123" on this line and "4567" on the next.
        if (w <= width || t.size() == 1) {
            place(t, w);
            continue;
        }
        // A word wider than the box is broken where it reaches the edge.
        for (QChar ch : t) place(QString(ch), advance(QString(ch)));
    }
    if (!line.isEmpty()) lines << line;
    return lines;
}

void paintSoftKey(QPainter& p, const QRectF& r, const QString& caption, bool down) {
    p.fillRect(r, Qt::white);
    // A raised edge (sunken while pressed), as a button has.
    QColor light = down ? QColor(105, 105, 105) : QColor(255, 255, 255);
    // Pressing swaps light with dark and mid with shadow, which turns the same two rings inside
    // out.
    QColor mid = down ? QColor(160, 160, 160) : QColor(227, 227, 227);
    QColor shadow = down ? QColor(227, 227, 227) : QColor(160, 160, 160);
    QColor dark = down ? QColor(255, 255, 255) : QColor(105, 105, 105);
    auto edge = [&](double inset, const QColor& topLeft, const QColor& bottomRight) {
        QRectF e = r.adjusted(inset + 0.5, inset + 0.5, -inset - 0.5, -inset - 0.5);
        p.setPen(QPen(topLeft, 1));
        p.drawLine(e.bottomLeft(), e.topLeft());
        p.drawLine(e.topLeft(), e.topRight());
        p.setPen(QPen(bottomRight, 1));
        p.drawLine(e.bottomLeft(), e.bottomRight());
        p.drawLine(e.bottomRight(), e.topRight());
    };
    edge(0, mid, dark);
    edge(1, light, shadow);
    QFont f = qtFont(fonts::timesBold14);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(down ? r.translated(1, 1) : r, Qt::AlignCenter, caption);
    noteText(caption, f);
}

// Has to cover what the painters draw: the window repaints just this area for a changed control,
// and paintScreen skips controls that lie outside the part asked for.
QRectF paintedArea(const Control& c) {
    if (c.kind() == ControlKind::Line) {
        const Rect& e = c.rect();
        // The end point may lie left of or above the start, hence normalized. The extra pixel
        // gives a horizontal or vertical line an area; without it intersects would find nothing.
        return QRectF(QPointF(e.x / kTwipsPerPixel, e.y / kTwipsPerPixel), QPointF(e.w / kTwipsPerPixel, e.h / kTwipsPerPixel))
            .normalized()
            .adjusted(-1, -1, 1, 1);
    }
    QRectF r = toPixels(c.rect());
    if (c.kind() == ControlKind::Image && !c.isStretched()) {
        QSizeF own = pictureSize(c.picture());
        if (!own.isEmpty()) r.setSize(own);
    }
    return r;
}

// Later layers cover earlier ones: underlay, then labels, images, shapes and lines in the screen's
// order, then text boxes, then keys. The window leaves the keys out because it has real buttons
// there; renderScreen asks for them. `only` chooses what is drawn but does not clip, so the caller
// sets the clip.
void paintScreen(QPainter& p, const Screen& s, bool withKeys, const QRectF* only) {
    auto skip = [only](const Control& c) { return only && !paintedArea(c).intersects(*only); };
    p.fillRect(only ? *only : QRectF(0, 0, kWidth, kHeight), toQColor(s.windowBack()));
    for (const Control& c : s.controls())
        if (isUnderlay(c) && c.visible()) paintImage(p, c);
    for (const Control& c : s.controls()) {
        if (!c.visible() || isUnderlay(c) || skip(c)) continue;
        switch (c.kind()) {
        case ControlKind::Label: paintLabel(p, c); break;
        case ControlKind::Image: paintImage(p, c); break;
        case ControlKind::Shape: paintShape(p, c); break;
        case ControlKind::Line: paintLine(p, c); break;
        default: break;
        }
    }
    for (const Control& c : s.controls())
        if (c.visible() && c.kind() == ControlKind::TextBox && !skip(c)) paintTextBox(p, c);
    if (!withKeys) return;
    for (const Control& c : s.controls())
        if (c.visible() && c.kind() == ControlKind::CommandButton)
            paintSoftKey(p, toPixels(c.rect()), QString::fromStdString(c.caption()));
}

QImage renderScreen(const Screen& s, double scale) {
    // Below one pixel either way there is no picture, however the size would round.
    if (!(kWidth * scale >= 1 && kHeight * scale >= 1)) return {};
    const QSize size(int(std::lround(kWidth * scale)), int(std::lround(kHeight * scale)));
    // Qt applies a device pixel ratio below 1 to some of what it draws and not to the
    // rest (the picture came out cropped): smaller pictures are painted at 1 and shrunk.
    if (scale < 1) return renderScreen(s, 1).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(scale);
    img.fill(Qt::white);
    QPainter p(&img);
    paintScreen(p, s, true);
    p.end();
    img.setDevicePixelRatio(1);
    return img;
}

std::string writeScreenPng(const Screen& s, const std::string& file, double scale) {
    const std::string name = quotedExcerpt(file);
    // Qt would cut the name at a NUL byte and put U+FFFD for bytes that are not UTF-8:
    // either way another file than the one named.
    if (file.find('\0') != std::string::npos) return "cannot write " + name + ": a file name holds no NUL byte";
    if (!isUtf8(file)) return "cannot write " + name + ": the file name is not UTF-8";
    const QImage img = renderScreen(s, scale);
    if (img.isNull()) {
        // The shortest decimal that reads back as the scale: 0.0001, as the line has it.
        const QString written = QString::number(scale, 'f', QLocale::FloatingPointShortest);
        return "scale " + excerpt(written.toStdString()) + " is too small for a picture of the window (" +
               std::to_string(kWidth) + " × " + std::to_string(kHeight) + " pixels at scale 1)";
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, "PNG").write(img)) return "cannot make the PNG picture";
    // Written beside the file and renamed over it only once whole, so that a failed
    // write (a full disk) leaves the old picture as it was; a QSaveFile that is not
    // committed removes what it wrote.
    QSaveFile out(QString::fromStdString(file));
    const auto failed = [&] { return "cannot write " + name + " (" + out.errorString().toStdString() + ")"; };
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return failed();
    // A write that stops short says why only on the next try.
    for (qint64 done = 0, n = 0; done < png.size(); done += n)
        if ((n = out.write(png.constData() + done, png.size() - done)) <= 0) return failed();
    if (!out.commit()) return failed();
    return {};
}

}  // namespace pump::view
