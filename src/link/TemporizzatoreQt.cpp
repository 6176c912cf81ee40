// A timer of the transfer on QTimer.
#include "link/TemporizzatoreQt.h"

TemporizzatoreQt::TemporizzatoreQt(std::function<void()> Timer) {
    // The limits are seconds long; a coarse timer could fire a twentieth early or late.
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, std::move(Timer));
}
