/*
 * Draws a named I/O picture into a rectangle by mapping the twips of its table onto it.
 * paintIoPicture looks the name up, builds a Canvas that holds the mapping and hands both to the
 * drawer for the picture's kind. The drawers work in twips throughout: frames and lamps go through
 * the scaled painter, texts through Canvas::text, and measured widths come back as twips so that
 * both can be laid out together.
 */
#include "window/view/IoPictures.h"

#include <QFontMetricsF>
#include <QTransform>

#include <algorithm>
#include <cmath>

#include "shell/IoTables.h"
#include "window/view/ScreenPainter.h"

namespace pump::view {

namespace {

using namespace pump::io;

const QColor kTeal(119, 193, 199);
const QColor kRowFrame(0, 0, 255);
const QColor kLit(0, 0, 255);
const QColor kUnlit(125, 125, 125);
const QColor kMarker(255, 0, 0);

constexpr double kHairline = 15;  // one pixel at the panel's own scale
constexpr double kRowPad = 60;
constexpr double kMarkerSlot = 300;  // names line up whether a row has a marker or not

// Shapes are drawn in the picture's twips, scaled to the target; texts are drawn
// unscaled at the mapped place with a font sized for the target, so that they are
// hinted at the size they are shown.
class Canvas {
public:
    // Saves the painter here and restores it in the destructor, so the caller gets back its own
    // transform, pen and brush. The product applies toTarget_ first and the caller's transform
    // after it.
    Canvas(QPainter& p, const QRectF& target, const IoPicture& pic)
        : p_(p),
          base_(p.worldTransform()),
          toTarget_(target.width() / pic.width, 0, 0, target.height() / pic.height, target.left(), target.top()) {
        p_.save();
        p_.setWorldTransform(toTarget_ * base_);
    }
    ~Canvas() { p_.restore(); }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    QPainter& painter() { return p_; }

    QFont fontFor(const Font& f) const {
        QFont q = qtFont(f);
        // m22 is pixels per twip, so the factor is 1 at the panel's own scale: a 16 pixel font
        // stays 16 there and becomes 32 in a target twice as high. Pixel sizes below 1 are not
        // valid, hence the floor.
        q.setPixelSize(std::max(1, int(std::lround(q.pixelSize() * kTwipsPerPixel * toTarget_.m22()))));
        return q;
    }
    double width(const TextRun& run) const {
        return QFontMetricsF(fontFor(run.font)).horizontalAdvance(QString::fromStdString(run.text)) / toTarget_.m11();
    }
    // The baseline that centres a "宋体" line of the runs' size on `centreY`.
    double baseline(double centreY) const {
        QFontMetricsF fm(fontFor({"宋体", 12}));
        // With an ascent of 14 and a descent of 2 the baseline lies 6 pixels below the centre,
        // which leaves 8 pixels of the line above the centre and 8 below. The division by m22
        // turns pixels into twips.
        return centreY + (fm.ascent() - fm.descent()) / 2 / toTarget_.m22();
    }
    void text(double x, double baseline, const TextRun& run) {
        const QFont f = fontFor(run.font);
        const QString s = QString::fromStdString(run.text);
        p_.save();
        // Drops the twip scaling for this text; the position is mapped by hand instead.
        p_.setWorldTransform(base_);
        p_.setFont(f);
        p_.setPen(run.kind == RunKind::Marker ? kMarker : QColor(Qt::black));
        p_.drawText(toTarget_.map(QPointF(x, baseline)), s);
        p_.restore();
        noteText(s, f);
    }

private:
    QPainter& p_;
    QTransform base_;
    QTransform toTarget_;
};

// Expects a run with at least one character, as front and back are read.
bool isJoiner(const TextRun& r) {
    return r.text == "-" || r.text == "/" || r.text.front() == ')' || r.text.back() == '(';
}

double gapBetween(const TextRun& a, const TextRun& b) {
    // Name, "-", name is set with gaps of 30 and 30 twips; two names in a row stand 90 apart.
    return isJoiner(a) || isJoiner(b) ? 30 : 90;
}

void lamp(Canvas& c, const QRectF& circle, bool lit) {
    QPainter& p = c.painter();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, kHairline));
    p.setBrush(lit ? kLit : kUnlit);
    // Half a line width inwards, so the outline stays inside the given rectangle.
    p.drawEllipse(circle.adjusted(kHairline / 2, kHairline / 2, -kHairline / 2, -kHairline / 2));
    p.setRenderHint(QPainter::Antialiasing, false);
}

void rowFrame(Canvas& c, const QRectF& frame, bool filled) {
    QPainter& p = c.painter();
    if (filled) p.fillRect(frame, kTeal);
    p.setPen(QPen(kRowFrame, kHairline));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame.adjusted(kHairline / 2, kHairline / 2, -kHairline / 2, -kHairline / 2));
}

using Runs = std::vector<TextRun>;

double runsWidth(const Canvas& c, const Runs& runs, std::size_t from, std::size_t to) {
    double w = 0;
    // Counts the gaps inside the range but not one before its first run, which matches how
    // drawRuns advances.
    for (std::size_t k = from; k < to; ++k) w += c.width(runs[k]) + (k > from ? gapBetween(runs[k - 1], runs[k]) : 0);
    return w;
}

void drawRuns(Canvas& c, double x, double baseline, const Runs& runs, std::size_t from, std::size_t to) {
    for (std::size_t k = from; k < to; ++k) {
        if (k > from) x += gapBetween(runs[k - 1], runs[k]);
        c.text(x, baseline, runs[k]);
        x += c.width(runs[k]);
    }
}

// Markers from the left edge, then the name and code runs from the name column.
void rowTexts(Canvas& c, const QRectF& frame, const Runs& runs) {
    const double base = c.baseline(frame.center().y());
    const double left = frame.left() + kRowPad;
    std::size_t markers = 0;
    while (markers < runs.size() && runs[markers].kind == RunKind::Marker) ++markers;
    drawRuns(c, left, base, runs, 0, markers);
    if (markers == runs.size()) return;
    // A long name gives up some of the marker slot rather than run out of its frame.
    double x = std::min(left + kMarkerSlot, frame.right() - kRowPad - runsWidth(c, runs, markers, runs.size()));
    // The markers and the gap after them are the floor. In a frame from 0 to 3000 with a marker
    // 150 wide and names 2700 wide, the column at 360 moves to 240 to fit, then back to 300, the
    // end of the marker plus a gap of 90.
    if (markers > 0) x = std::max(x, left + runsWidth(c, runs, 0, markers + 1) - c.width(runs[markers]));
    drawRuns(c, std::max(x, left), base, runs, markers, runs.size());
}

void cellTexts(Canvas& c, const QRectF& cell, const Cell& runs) {
    const double x = cell.center().x() - runsWidth(c, runs, 0, runs.size()) / 2;
    drawRuns(c, x, c.baseline(cell.center().y()), runs, 0, runs.size());
}

// Lamps level with the rows of the list beside it, which sits 120 twips higher.
void lampColumn(Canvas& c, const IoPicture& pic) {
    const auto& rows = *pic.points.front();
    const double d = std::min(pic.width - 2 * kHairline, 345.0);
    // n lamps span n - 1 pitches from first to last centre, so the leftover height is split evenly
    // above and below.
    const double top = (pic.height - double(rows.size() - 1) * kRowPitch) / 2;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QPointF centre(pic.width / 2.0, top + double(i) * kRowPitch);
        lamp(c, QRectF(centre.x() - d / 2, centre.y() - d / 2, d, d), rows[i].lit);
    }
}

void pointList(Canvas& c, const IoPicture& pic) {
    const auto& rows = *pic.points.front();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QRectF frame(0, kListTop + double(i) * kRowPitch, pic.width, kRowHeight);
        rowFrame(c, frame, rows[i].filled);
        rowTexts(c, frame, rows[i].runs);
    }
}

void pointPanel(Canvas& c, const IoPicture& pic) {
    for (std::size_t col = 0; col < pic.points.size(); ++col) {
        const double left = double(col) * kPanelColumnPitch;
        const auto& rows = *pic.points[col];
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const double top = double(i) * kPanelPitch;
            lamp(c, QRectF(left + 10, top, kPanelLamp, kPanelLamp), rows[i].lit);
            QRectF box(left + kPanelBoxLeft, top, kPanelBoxWidth, kRowHeight);
            rowFrame(c, box, rows[i].filled);
            rowTexts(c, box, rows[i].runs);
        }
    }
}

void table(Canvas& c, const IoPicture& pic) {
    const Grid& g = *pic.grid;
    QPainter& p = c.painter();
    // Rows share the height equally, while columns have widths of their own.
    const double rowHeight = double(pic.height) / double(g.rows.size());
    const double inset = kHairline / 2;
    p.setPen(QPen(Qt::black, kHairline));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0, 0, pic.width, pic.height).adjusted(inset, inset, -inset, -inset));
    for (std::size_t r = 1; r < g.rows.size(); ++r)
        p.drawLine(QPointF(0, double(r) * rowHeight), QPointF(pic.width, double(r) * rowHeight));
    double x = 0;
    // Stops before the last column, whose right edge is the outer frame.
    for (std::size_t k = 0; k + 1 < g.columns.size(); ++k) {
        x += g.columns[k];
        p.drawLine(QPointF(x, 0), QPointF(x, pic.height));
    }
    for (std::size_t r = 0; r < g.rows.size(); ++r) {
        x = 0;
        // A row with fewer cells than there are columns leaves the rest blank.
        for (std::size_t k = 0; k < g.columns.size() && k < g.rows[r].size(); ++k) {
            cellTexts(c, QRectF(x, double(r) * rowHeight, g.columns[k], rowHeight), g.rows[r][k]);
            x += g.columns[k];
        }
    }
}

}  // namespace

bool paintIoPicture(QPainter& p, const std::string& name, const QRectF& target) {
    const IoPicture* pic = ioPicture(name);
    // An empty target would make the scale 0, and Canvas divides by it. Nothing has touched the
    // painter yet.
    if (!pic || target.isEmpty()) return false;
    Canvas c(p, target, *pic);
    switch (pic->kind) {
    case PictureKind::LampColumn: lampColumn(c, *pic); break;
    case PictureKind::PointList: pointList(c, *pic); break;
    case PictureKind::PointPanel: pointPanel(c, *pic); break;
    case PictureKind::Table: table(c, *pic); break;
    }
    return true;
}

}  // namespace pump::view
