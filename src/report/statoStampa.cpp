// The printing window: a second of "STAMPA IN CORSO...", then the print as it unloads.
#include "report/statoStampa.h"

#include "platform/PaletteProgramma.h"
#include "platform/PosizioneFinestra.h"
#include "platform/PuntatoreMouse.h"
#include "platform/Twips.h"
#include "report/FigureStampa.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

namespace {

// The inner size, as for every window.
constexpr int larghezza = 3435;
constexpr int altezza = 1575;

} // namespace

// The window hints leave a title bar without a close button. stampaDati must hold a callable,
// since Form_Unload calls it unchecked.
statoStampa::statoStampa(std::function<bool()> stampaDati_, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      stampaDati(std::move(stampaDati_)) {
    PaletteProgramma::applica(this);
    setWindowTitle(QStringLiteral("STAMPA"));
    setFixedSize(Twips::aPixel(larghezza), Twips::aPixel(altezza));

    Image1 = new QLabel(this);
    Image1->setGeometry(PosizioneFinestra::rettangoloTwips(270, 150, 675, 555));
    Image1->setScaledContents(true);
    Image1->setPixmap(QPixmap::fromImage(figuraStampante()));

    Label1 = new QLabel(QStringLiteral("STAMPA IN CORSO..."), this);
    Label1->setGeometry(PosizioneFinestra::rettangoloTwips(510, 870, 2565, 315));
    Label1->setAlignment(Qt::AlignCenter);

    // The timer repeats by default and waits for Form_Load to start it.
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &statoStampa::Timer1_Timer);
}

void statoStampa::Form_Load() {
    PosizioneFinestra::centraSulloSchermo(this, larghezza, altezza, nullptr);
    Timer1->start();
}

void statoStampa::Timer1_Timer() {
    // Stopped first, so that a print lasting over a second cannot be started again by another
    // tick.
    Timer1->stop();
    const bool stampato = Form_Unload();
    // Hides the dialog although closeEvent refuses requests; the result code is always 0, and the
    // outcome travels in the signal.
    done(0);
    emit scaricata(stampato);
    // Deferred because this runs inside a signal of the window's own child timer. The window must
    // therefore be created with new.
    deleteLater();
}

bool statoStampa::Form_Unload() {
    const bool stampato = stampaDati();
    // Reached after a failed print too, so the hourglass does not outlast it.
    PuntatoreMouse::imposta(PuntatoreMouse::predefinito);
    return stampato;
}

void statoStampa::closeEvent(QCloseEvent* evento) {
    evento->ignore();
}
