// A timer of the transfer on QTimer: it fires every interval until stopped, and every start
// counts the interval afresh.
#pragma once

#include "link/InterfacceTrasferimento.h"

#include <QTimer>
#include <functional>

class TemporizzatoreQt : public Temporizzatore {
public:
    explicit TemporizzatoreQt(std::function<void()> Timer);

    void start() override { timer.start(); }
    void stop() override { timer.stop(); }
    void setInterval(int millisecondi) override { timer.setInterval(millisecondi); }
    int interval() const override { return timer.interval(); }
    bool attivo() const override { return timer.isActive(); }

private:
    QTimer timer;
};
