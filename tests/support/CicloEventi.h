// Waiting for a condition with the event loop running as the program's own loop runs: QTest's
// waits sleep between passes, so a test that times an exchange would time those sleeps.
#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <functional>

// Runs the event loop until fatto holds or millisecondi have passed; says whether it holds.
inline bool attendiNelCiclo(const std::function<bool()>& fatto, int millisecondi) {
    QEventLoop ciclo;
    QTimer controllo;
    QElapsedTimer trascorso;
    trascorso.start();
    QObject::connect(&controllo, &QTimer::timeout, &ciclo, [&] {
        if (fatto() || trascorso.elapsed() > millisecondi) ciclo.quit();
    });
    controllo.start(20);
    if (!fatto()) ciclo.exec();
    return fatto();
}
