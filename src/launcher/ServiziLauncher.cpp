// The launcher's seams on Qt: the primary screen and a detached start.
#include "launcher/ServiziLauncher.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <cmath>

int SchermoPrimarioQt::larghezzaPixel() const {
    const QScreen* schermo = QGuiApplication::primaryScreen();
    if (!schermo) return 0;
    // Qt measures screens in device-independent pixels; a 640-pixel screen scaled by two is
    // 320 of them.
    return int(std::lround(schermo->geometry().width() * schermo->devicePixelRatio()));
}

bool AvvioProgrammiQt::avvia(const QString& percorso) {
    return QProcess::startDetached(percorso, {});
}
