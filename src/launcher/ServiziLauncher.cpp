// The launcher's seams on Qt: the primary screen, a detached start, its own folder.
#include "launcher/ServiziLauncher.h"

#include <QCoreApplication>
#include <QFileInfo>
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

QString cartellaLauncher() {
    const QFileInfo eseguibile(QCoreApplication::applicationFilePath());
    const QString reale = eseguibile.canonicalPath();
    return reale.isEmpty() ? eseguibile.absolutePath() : reale;
}
