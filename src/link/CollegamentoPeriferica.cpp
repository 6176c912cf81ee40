// The device link of the main window: wiring the serial control and the timers to the transfer.
#include "link/CollegamentoPeriferica.h"

#include "link/Configurazione.h"
#include "mainwindow/Form1.h"

CollegamentoPeriferica::CollegamentoPeriferica(Form1& form_)
    : QObject(&form_), Timer1([this] { trasferimento.Timer1_Timer(); }),
      Timer2([this] { trasferimento.Timer2_Timer(); }), form(form_), porta(MSComm1),
      finestre(form_, [this] { trasferimento.Annulla(); }),
      trasferimento(porta, Timer1, Timer2, finestre, form_.tabellaIndirizzi, form_.numeroRecord) {
    connect(&MSComm1, &MSComm::OnComm, this, [this] { trasferimento.MSComm1_OnComm(); });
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
