// The device link of the main window: wiring the serial control and the timers to the transfer.
#include "link/CollegamentoPeriferica.h"

#include "link/Configurazione.h"
#include "mainwindow/Form1.h"

#include <QEvent>

CollegamentoPeriferica::CollegamentoPeriferica(Form1& form_)
    : QObject(&form_), Timer1([this] { trasferimento.Timer1_Timer(); }),
      Timer2([this] { trasferimento.Timer2_Timer(); }), form(form_), porta(MSComm1),
      finestre(form_, [this] { trasferimento.Annulla(); }),
      trasferimento(porta, Timer1, Timer2, finestre, form_.tabellaIndirizzi, form_.numeroRecord) {
    connect(&MSComm1, &MSComm::OnComm, this, [this] { trasferimento.MSComm1_OnComm(); });
    form_.installEventFilter(this);
}

CollegamentoPeriferica::~CollegamentoPeriferica() {
    delete dialogo;
}

void CollegamentoPeriferica::avvio() {
    MSComm1.setCommPort(1);
    trasferimento.impostaNumeroRecord(form.numeroRecord);
}

Configurazione* CollegamentoPeriferica::mostraConfigurazione() {
    delete dialogo;
    dialogo = new Configurazione(&form, MSComm1, form.profilo, *form.servizi.messaggi);
    dialogo->Form_Load();
    dialogo->show();
    return dialogo;
}

bool CollegamentoPeriferica::principaleBloccata() const {
    return !form.isEnabled() && (finestre.stato() || (dialogo && dialogo->isVisible()));
}

bool CollegamentoPeriferica::eventFilter(QObject* oggetto, QEvent* evento) {
    // A disabled window's close button does nothing, and Form1 is disabled while the progress
    // window or the port dialog is open. Qt still hands a disabled window the window manager's
    // close request: the closing questions would then run in the middle of a transfer, the
    // program could end with the device half written, and a question box parented to the
    // progress window would be destroyed with it when the transfer ended under the box.
    if (oggetto == &form && evento->type() == QEvent::Close && principaleBloccata()) {
        evento->ignore();
        return true;
    }
    return QObject::eventFilter(oggetto, evento);
}
