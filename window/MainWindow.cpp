/*
 * Keeps the window in step with the simulated system: time is pushed in, changes are pulled out as
 * repaints. Timer wake-ups and key clicks both end in catchUp, which advances the system, repaints
 * what changed and arms the single-shot timer for the next due tick. start must run first, because
 * it starts the clock that the other two read.
 */
#include "window/MainWindow.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include "window/view/Pictures.h"
#include "window/view/ScreenPainter.h"

namespace pump {

void SoftKeyButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    view::paintSoftKey(p, QRectF(rect()), text(), isDown());
}

MainWindow::MainWindow(std::shared_ptr<const SystemClock> clock, Settings settings)
    : sys_(std::make_unique<System>(std::move(clock), std::move(settings))) {
    setFixedSize(view::kWidth, view::kHeight);
    setFocusPolicy(Qt::NoFocus);
    for (int k = 0; k < 6; ++k) {
        auto* b = new SoftKeyButton(this);
        b->setText(QStringLiteral("F%1").arg(k + 1));
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QAbstractButton::clicked, this, [this, k] { press(k + 1); });
        keys_[std::size_t(k)] = b;
    }
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    connect(&wake_, &QTimer::timeout, this, &MainWindow::catchUp);
}

void MainWindow::start() {
    monotonic_.start();
    sys_->start();
    view::preparePictures(*sys_->visibleScreen(), devicePixelRatioF());
    refresh();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area = screen->availableGeometry();
        move(area.center() - QPoint(view::kWidth / 2, view::kHeight / 2));
    }
    show();
    catchUp();
}

void MainWindow::catchUp() {
    sys_->advanceTo(monotonic_.elapsed());
    refresh();
    if (auto due = sys_->nextDue()) {
        // The clock is read again because the advance and the refresh took time: a tick due at
        // 1000 with the clock now at 1003 gives -3, which becomes a wait of 0.
        qint64 wait = *due - monotonic_.elapsed();
        wake_.start(int(std::max<qint64>(0, wait)));
    }
}

void MainWindow::press(int key) {
    // Ticks already due run before the key takes effect, so the press meets the state of its own
    // moment.
    sys_->advanceTo(monotonic_.elapsed());
    sys_->press(key);
    catchUp();
}

void MainWindow::refresh() {
    if (sys_->revision() == paintedRevision_) return;
    paintedRevision_ = sys_->revision();
    Screen* s = sys_->visibleScreen();
    // The list is taken even when no screen is visible or a full repaint follows; a null entry
    // stands for the whole window.
    auto changed = sys_->takeChanged();
    if (!s) return;
    if (placedScreen_ == s->number()) {
        // Same screen: repaint only where something changed.
        for (const Control* c : changed) {
            if (!c) {
                update();
                return;
            }
            if (c->owner() == s) update(view::paintedArea(*c).toAlignedRect().adjusted(-1, -1, 1, 1));
        }
        return;
    }
    setWindowTitle(QString::fromStdString(s->name()));
    {
        placedScreen_ = s->number();
        for (int k = 0; k < 6; ++k) {
            const Control* c = s->find("Command" + std::to_string(k + 1));
            if (!c) c = s->find("Command" + std::to_string(k + 1), 0);
            // A key without a control on this screen keeps its previous place.
            if (c) keys_[std::size_t(k)]->setGeometry(view::toPixels(c->rect()).toRect());
        }
    }
    update();
}

void MainWindow::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const QRectF area = e->rect();
    p.setClipRect(area);
    if (const Screen* s = sys_->visibleScreen()) view::paintScreen(p, *s, false, &area);
    if (paintObserver_) paintObserver_();
}

}  // namespace pump
