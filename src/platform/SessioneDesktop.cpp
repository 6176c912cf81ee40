/*
 * Forwards each question or answer straight to Qt's session manager, held by reference, so that
 * manager must outlive the object.
 */
#include "platform/SessioneDesktop.h"

#include <QSessionManager>

bool RichiestaSessioneQt::consenteInterazione() {
    return gestore.allowsInteraction();
}

bool RichiestaSessioneQt::consenteInterazioneErrore() {
    return gestore.allowsErrorInteraction();
}

void RichiestaSessioneQt::annulla() {
    gestore.cancel();
}

void RichiestaSessioneQt::rilascia() {
    gestore.release();
}
