#include "FrameFlush.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPoint>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct Pending {
    QPointer<QWidget> widget;
    QPoint to;
};

struct Flush {
    std::vector<Pending> moves; // a handful at most: one per moving control
    QTimer* timer = nullptr;    // never deleted (lives as long as the program)

    // Milliseconds per display frame, rounded up (60 Hz when the screen does not say).
    static int FrameInterval() {
        qreal rate = 0;
        if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            if (QScreen* s = app->primaryScreen()) rate = s->refreshRate();
        if (!(rate >= 1)) rate = 60;
        return std::max(1, static_cast<int>(std::ceil(1000.0 / rate)));
    }

    void Start() {
        if (!timer) {
            timer = new QTimer;
            timer->setTimerType(Qt::PreciseTimer);
            timer->setSingleShot(true);
            timer->setInterval(FrameInterval()); // asked once: the screen keeps its rate
            QObject::connect(timer, &QTimer::timeout, [this] { ApplyAll(); });
        }
        if (!timer->isActive()) timer->start();
    }

    void ApplyAll() {
        if (timer) timer->stop();
        std::vector<Pending> due;
        due.swap(moves);
        for (const Pending& p : due)
            if (p.widget) p.widget->move(p.to);
    }
};

Flush& flush() {
    static Flush f;
    return f;
}

} // namespace

void FrameFlush::Move(QWidget* w, int x, int y) {
    Flush& f = flush();
    if (!QCoreApplication::instance()) {
        w->move(x, y);
        return;
    }
    for (Pending& p : f.moves) {
        if (p.widget == w) {
            p.to = QPoint(x, y);
            return;
        }
    }
    f.moves.push_back({w, QPoint(x, y)});
    f.Start();
}

void FrameFlush::Apply(QWidget* w) {
    Flush& f = flush();
    auto it = std::find_if(f.moves.begin(), f.moves.end(), [w](const Pending& p) { return p.widget == w; });
    if (it == f.moves.end()) return;
    const QPoint to = it->to;
    f.moves.erase(it);
    if (f.moves.empty() && f.timer) f.timer->stop();
    w->move(to);
}

void FrameFlush::ApplyAll() { flush().ApplyAll(); }

void FrameFlush::Forget(QWidget* w) {
    Flush& f = flush();
    std::erase_if(f.moves, [w](const Pending& p) { return p.widget == w || !p.widget; });
    if (f.moves.empty() && f.timer) f.timer->stop();
}
