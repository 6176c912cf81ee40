// The launcher's seams on Qt: the primary screen and a detached start.
#include "launcher/ServiziLauncher.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <qpa/qplatformscreen.h>

int SchermoPrimarioQt::larghezzaPixel() const {
    const QScreen* schermo = QGuiApplication::primaryScreen();
    if (!schermo || !schermo->handle()) return 0;
    // The window system's own size of the screen. Qt's logical geometry is that size divided
    // by the scale factor and rounded, so multiplying it back is off by a pixel at 1.5, 1.75 or
    // 3 (a 640-pixel screen reads 641 or 639).
    return schermo->handle()->geometry().width();
}

bool AvvioProgrammiQt::avvia(const QString& percorso) {
    return QProcess::startDetached(percorso, {});
}
