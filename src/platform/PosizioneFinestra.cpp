// Placing secondary windows, and twips and the dialog font for their controls.
#include "platform/PosizioneFinestra.h"

#include "platform/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace PosizioneFinestra {

void davantiA(QWidget* finestra, QWidget* proprietaria) {
    finestra->winId();
    if (proprietaria) {
        proprietaria->winId();
        finestra->windowHandle()->setTransientParent(proprietaria->windowHandle());
    }
}

void centraSulloSchermo(QWidget* finestra, int larghezzaTwips, int altezzaTwips,
                        const QWidget* riferimento) {
    QScreen* schermo = riferimento ? riferimento->screen() : QGuiApplication::primaryScreen();
    if (!schermo) return;
    const QRect s = schermo->geometry();
    finestra->move(s.x() + (s.width() - Twips::aPixel(larghezzaTwips)) / 2,
                   s.y() + (s.height() - Twips::aPixel(altezzaTwips)) / 2);
}

QRect rettangoloTwips(int left, int top, int width, int height) {
    return {Twips::aPixel(left), Twips::aPixel(top), Twips::aPixel(width), Twips::aPixel(height)};
}

QFont fontDialogo(bool grassetto) {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(8.25);
    f.setBold(grassetto);
    return f;
}

} // namespace PosizioneFinestra
