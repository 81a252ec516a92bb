/*
 * Turns the picture name of an image control into pixels and keeps the result. The prefix of the
 * name picks a drawer: "banner:" and "legend:" carry their texts after the colon, "io:" goes to
 * paintIoPicture, and other names are looked up as SVG resources. paintPicture hands the drawer to
 * cached, which runs it only when no pixmap of that key, size and device pixel ratio is held.
 * preparePictures takes the same path ahead of time.
 */
#include "window/view/Pictures.h"

#include <QCache>
#include <QFile>
#include <QHash>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QSvgRenderer>

#include <cmath>
#include <memory>

#include "window/view/IoPictures.h"
#include "window/view/ScreenPainter.h"

namespace pump::view {

namespace {

QSvgRenderer* svg(const QString& name) {
    static QHash<QString, std::shared_ptr<QSvgRenderer>> cache;
    auto it = cache.find(name);
    if (it == cache.end()) {
        auto r = std::make_shared<QSvgRenderer>(QStringLiteral(":/pictures/%1.svg").arg(name));
        // A failed load is stored as null, so an unknown name is tried once. Entries are not
        // removed, which keeps the returned pointers valid.
        if (!r->isValid()) r.reset();
        it = cache.insert(name, r);
    }
    return it->get();
}

void paintBanner(QPainter& p, const QString& title, const QRectF& r) {
    p.fillRect(r, Qt::white);
    const double h = r.height();
    // A banner 40 high gets a white logo column 60 wide with a 38 pixel logo, and the red field
    // takes the rest.
    const double logoWidth = std::round(h * 1.5);
    if (QSvgRenderer* logo = svg("logo")) {
        double side = h - 2;
        logo->render(&p, QRectF(r.left() + (logoWidth - side) / 2, r.top() + 1, side, side));
    }
    QRectF field(r.left() + logoWidth, r.top(), r.width() - logoWidth, h);
    p.fillRect(field, QColor(255, 0, 0));
    QFont f = qtFont({"宋体", 15.75, true});
    // The height of the banner sets the size, replacing the one asked for: 40 high gives 24.8, so
    // 25 pixels.
    f.setPixelSize(int(std::lround(h * 0.62)));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(field, Qt::AlignCenter, title);
    noteText(title, f);
}

// Icons: ▲ ▼ ◀▶ ▲▼, drawn in a square box of side s centred at c.
bool paintIcon(QPainter& p, const QString& icon, QPointF c, double s) {
    const double t = s * 0.22;  // half width of one triangle
    auto up = [&](QPointF m) { return QPolygonF({{m.x() - t, m.y() + t * 0.8}, {m.x() + t, m.y() + t * 0.8}, {m.x(), m.y() - t * 0.8}}); };
    auto down = [&](QPointF m) { return QPolygonF({{m.x() - t, m.y() - t * 0.8}, {m.x() + t, m.y() - t * 0.8}, {m.x(), m.y() + t * 0.8}}); };
    auto left = [&](QPointF m) { return QPolygonF({{m.x() + t * 0.8, m.y() - t}, {m.x() + t * 0.8, m.y() + t}, {m.x() - t * 0.8, m.y()}}); };
    auto right = [&](QPointF m) { return QPolygonF({{m.x() - t * 0.8, m.y() - t}, {m.x() - t * 0.8, m.y() + t}, {m.x() + t * 0.8, m.y()}}); };
    std::vector<QPolygonF> shapes;
    // In a box of side 100 a triangle reaches 17.6 to either side of its middle along its axis, so
    // a pair shifted by 20 each way keeps a gap of 4.8 between them.
    const double off = s * 0.2;
    if (icon == QStringLiteral("▲")) shapes = {up(c)};
    else if (icon == QStringLiteral("▼")) shapes = {down(c)};
    else if (icon == QStringLiteral("◀▶")) shapes = {left({c.x() - off, c.y()}), right({c.x() + off, c.y()})};
    else if (icon == QStringLiteral("▲▼")) shapes = {up({c.x(), c.y() - off}), down({c.x(), c.y() + off})};
    else return false;
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 255));
    for (const auto& poly : shapes) p.drawPolygon(poly);
    p.setRenderHint(QPainter::Antialiasing, false);
    return true;
}

void paintLegend(QPainter& p, const QStringList& entries, const Control& strip, const QRectF& r) {
    // Six rounded squares level with the keys: 713 x 726 twips at a pitch of 933.
    const double sx = r.width() / 735.0, sy = r.height() / 5415.0;
    QFont f = qtFont(strip.font());
    for (int i = 0; i < 6; ++i) {
        // The sixth square starts at 12 + 933 * 5 = 4677 and ends at 5403, inside the 5415 of the
        // strip.
        QRectF box(r.left() + 11 * sx, r.top() + (12 + 933 * i) * sy, 713 * sx, 726 * sy);
        box = box.adjusted(0.5, 0.5, -0.5, -0.5);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(box, box.width() * 0.14, box.width() * 0.14);
        p.setRenderHint(QPainter::Antialiasing, false);
        const QString e = i < entries.size() ? entries[i] : QString();
        if (e.isEmpty() || paintIcon(p, e, box.center(), std::min(box.width(), box.height()))) continue;
        QFont ef = f;
        // Two lines need smaller letters: 19 pixels become 15, and 8 is the least.
        if (e.contains('\n')) ef.setPixelSize(std::max(8, int(f.pixelSize() * 0.8)));
        p.setFont(ef);
        p.setPen(QColor(0, 0, 255));
        p.drawText(box, Qt::AlignCenter, e);
        noteText(e, ef);
    }
}

// Pictures are rendered once per size and kept while they are in use. The cache holds
// the housing, one full-panel picture and every screen's own pictures; the start-up
// pictures, shown once, are the first to go.
QPixmap cached(const QString& key, QSize size, double dpr, const std::function<void(QPainter&, const QRectF&)>& draw) {
    static QCache<QString, QPixmap> cache(9 * 1024);  // KiB
    const QString full = key + QStringLiteral("@%1x%2x%3").arg(size.width()).arg(size.height()).arg(dpr);
    // Copies of a pixmap share their data, so a hit is cheap and stays valid if the cache drops
    // the entry later.
    if (QPixmap* hit = cache.object(full)) return *hit;
    QPixmap pm(QSize(int(std::ceil(size.width() * dpr)), int(std::ceil(size.height() * dpr))));
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter q(&pm);
    draw(q, QRectF(QPointF(0, 0), QSizeF(size)));
    q.end();
    // Four bytes per pixel, rounded so that the smallest picture still costs 1: 640 by 480 costs
    // 1201 of the 9216.
    const qsizetype kib = qsizetype(pm.width()) * pm.height() * 4 / 1024 + 1;
    // insert owns the new pixmap and deletes it at once if it is too large for the cache, so the
    // local one is returned.
    cache.insert(full, new QPixmap(pm), kib);
    return pm;
}

}  // namespace

void preparePictures(const Screen& s, double dpr) {
    // One pixel is enough, as the drawing itself is thrown away. It carries the ratio because
    // paintPicture reads it from the device and it is part of the cache key.
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    scratch.setDevicePixelRatio(dpr);
    QPainter p(&scratch);
    for (const Control& c : s.controls())
        if (c.kind() == ControlKind::Image && c.visible()) paintPicture(p, c, toPixels(c.rect()));
}

QSizeF pictureSize(const std::string& picture) {
    QSvgRenderer* r = svg(QString::fromStdString(picture));
    if (!r) return {};
    QRectF vb = r->viewBoxF();
    return QSizeF(vb.width() / kTwipsPerPixel, vb.height() / kTwipsPerPixel);
}

void paintPicture(QPainter& p, const Control& image, const QRectF& target) {
    const std::string& pic = image.picture();
    const QString name = QString::fromStdString(pic);
    QRectF where = target;
    if (!image.isStretched()) {
        QSizeF own = pictureSize(pic);
        if (!own.isEmpty()) where = QRectF(target.topLeft(), own);
    }
    const double dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const QSize size = where.size().toSize();
    if (size.isEmpty()) return;
    std::function<void(QPainter&, const QRectF&)> draw;
    QString key = name;
    if (name.startsWith(QStringLiteral("banner:"))) {
        draw = [title = name.mid(7)](QPainter& q, const QRectF& r) { paintBanner(q, title, r); };
    } else if (name.startsWith(QStringLiteral("legend:"))) {
        // The same entries in another font are another picture.
        key += QString::fromStdString(image.font().name);
        // Holding image by reference works because cached calls draw before it returns and does
        // not keep it.
        draw = [entries = name.mid(7).split('|'), &image](QPainter& q, const QRectF& r) { paintLegend(q, entries, image, r); };
    } else if (name.startsWith(QStringLiteral("io:"))) {
        draw = [pic](QPainter& q, const QRectF& r) { paintIoPicture(q, pic, r); };
    } else if (QSvgRenderer* r = svg(name)) {
        draw = [r](QPainter& q, const QRectF& rect) { r->render(&q, rect); };
    } else {
        return;
    }
    // Texts inside a cached picture reach the text observer when it is first drawn.
    p.drawPixmap(where.topLeft(), cached(key, size, dpr, draw));
}

}  // namespace pump::view
