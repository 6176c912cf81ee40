// Finding the program's open windows, and acting on a modal one while its loop runs.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

// The visible top-level window of type T, if any.
template <class T> T* finestraAperta() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) return t;
    return nullptr;
}

// Runs azione once on the first visible window of type T, from whatever event loop runs
// (a modal window's own loop), for as long as the returned timer lives.
template <class T> std::unique_ptr<QTimer> alComparire(std::function<void(T*)> azione) {
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(5);
    QTimer* t = timer.get();
    QObject::connect(t, &QTimer::timeout, [t, azione] {
        if (T* finestra = finestraAperta<T>()) {
            t->stop();
            azione(finestra);
        }
    });
    timer->start();
    return timer;
}
