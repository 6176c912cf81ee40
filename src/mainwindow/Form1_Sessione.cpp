// Form1: the end of the desktop session (logging out, shutting down) asks the closing questions.
#include "mainwindow/Form1.h"

#include "platform/SessioneDesktop.h"

#include <QGuiApplication>
#include <QSessionManager>

void Form1::collegaSessione() {
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& gestore) {
        RichiestaSessioneQt richiesta(gestore);
        Form_FineSessione(richiesta);
    });
}

// The session is about to end: the same questions as any other closing, where the session lets
// the user be asked, and the session stops where the user keeps the window open. Changes that
// were not saved are never given up unasked: when no question may be shown, the session is asked
// to stop. The session also asks this when it only saves itself; the user can then answer No.
void Form1::Form_FineSessione(RichiestaSessione& sessione) {
    if (erroreFatale != 0) return;
    // A secondary window holds the main window (a transfer, the port dialog, the preview or a
    // print): it cannot close now, as its close button does not act.
    if (!isEnabled()) {
        sessione.annulla();
        return;
    }
    bool interazione = sessione.consenteInterazione();
    if (!interazione && datiModificati != 0) interazione = sessione.consenteInterazioneErrore();
    if (!interazione) {
        if (datiModificati != 0) sessione.annulla();
        return;
    }
    bool Cancel = false;
    Form_QueryUnload(Cancel);
    if (Cancel)
        sessione.annulla();
    else
        // The session's closing of the window, if it comes, asks nothing more; any change
        // made before it forgets the answer.
        uscitaConfermata = true;
    sessione.rilascia();
}
