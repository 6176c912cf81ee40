// Opening the printing window and the preview, and telling the user when printing failed.
#include "report/ComandiStampa.h"

#include "platform/MessageBox.h"
#include "platform/PosizioneFinestra.h"
#include "report/Anteprima.h"
#include "report/statoStampa.h"

#include <QEvent>

ComandiStampa::ComandiStampa(Profilo profilo_, const DatiStampa& datiStampa_,
                             std::function<bool()> stampaDati_, FinestraMessaggi* messaggi_,
                             QWidget* finestraPrincipale_)
    : QObject(finestraPrincipale_), profilo(profilo_), datiStampa(datiStampa_),
      stampaDati(std::move(stampaDati_)), messaggi(messaggi_),
      finestraPrincipale(finestraPrincipale_) {
    finestraPrincipale->installEventFilter(this);
}

// The windows have no parent widget, so that disabling the main window leaves them enabled.
ComandiStampa::~ComandiStampa() {
    delete finestraAnteprima.data();
    delete stato.data();
}

statoStampa* ComandiStampa::finestraStampa() const {
    return stato;
}

Anteprima* ComandiStampa::anteprima() const {
    return finestraAnteprima;
}

// A disabled window's close button does nothing, and the main window is disabled while the
// preview is open. Qt still hands a disabled window the window manager's close request (only
// the modal printing window blocks it): the closing questions would then run under the
// preview, and the program could end with the preview on the screen.
bool ComandiStampa::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == finestraPrincipale && evento->type() == QEvent::Close &&
        !finestraPrincipale->isEnabled() && finestraAnteprima && finestraAnteprima->isVisible()) {
        evento->ignore();
        return true;
    }
    return QObject::eventFilter(oggetto, evento);
}

void ComandiStampa::mostraStatoStampa(bool modale) {
    if (!stato) {
        stato = new statoStampa(stampaDati);
        // Kept off the task bar as its opener's dialog: the main window's, or the preview's,
        // so that a click on the preview during the wait does not hide it.
        QWidget* opener = !modale && finestraAnteprima ? static_cast<QWidget*>(finestraAnteprima)
                                                       : finestraPrincipale;
        PosizioneFinestra::davantiA(stato, opener);
        // The preview closed during the wait: the print goes on, over the main window.
        if (opener != finestraPrincipale)
            connect(opener, &QObject::destroyed, stato, [this] {
                if (stato) PosizioneFinestra::davantiA(stato, finestraPrincipale);
            });
        // Unloaded from here on, even before it is deleted: a new request loads a new one.
        connect(stato, &statoStampa::scaricata, this, [this] { stato = nullptr; });
        // Shown from the preview: the preview takes the keyboard again once the window has
        // gone, whatever the window manager does; minimised with it, the preview and the main
        // window come back first, before the message of a failed print.
        if (!modale)
            connect(stato, &statoStampa::scaricata, this, [this] {
                if (finestraAnteprima && finestraAnteprima->isVisible())
                    PosizioneFinestra::riportaEAttiva(finestraAnteprima);
                else
                    PosizioneFinestra::riportaSeRidotta(finestraPrincipale);
            });
        // Told once the window has gone and its opener is enabled again.
        connect(
            stato, &statoStampa::scaricata, this,
            [this](bool stampato) {
                if (!stampato) stampaNonRiuscita();
            },
            Qt::QueuedConnection);
        stato->Form_Load();
    }
    if (modale)
        stato->exec();
    else
        stato->show();
}

void ComandiStampa::apriAnteprima() {
    if (finestraAnteprima) {
        finestraAnteprima->show();
        return;
    }
    finestraAnteprima = new Anteprima(
        profilo, datiStampa, [this] { mostraStatoStampa(false); }, finestraPrincipale);
    finestraAnteprima->Form_Load();
}

void ComandiStampa::stampaNonRiuscita() {
    messaggi->MsgBox(QStringLiteral("Impossibile stampare il report. Verificare la stampante "
                                    "predefinita."),
                     Stile::critico, QStringLiteral("Messaggio di errore"));
}
