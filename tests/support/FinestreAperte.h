// Finding the program's open windows, and acting on a modal one while its loop runs.
#pragma once

#include <QApplication>
#include <QTest>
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

// Waits until w is the active window: the one that has the keyboard. QTest's wait for an
// active window takes a transient for active while its owner is, so it would pass for the
// preview or a dialog with the keyboard still on the main window.
inline bool attendiAttiva(const QWidget* w, int millisecondi = 5000) {
    return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }, millisecondi);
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
