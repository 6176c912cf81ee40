// The main window's device link: its serial control, its two timers, the transfer over them,
// and the progress window and port dialog they use.
#pragma once

#include "link/FinestreCollegamento.h"
#include "link/PortaMSComm.h"
#include "link/TemporizzatoreQt.h"
#include "link/Trasferimento.h"
#include "platform/MSComm.h"

#include <QObject>
#include <QPointer>

class Configurazione;
class Form1;
class statoFrm;

class CollegamentoPeriferica : public QObject {
    Q_OBJECT
public:
    // A child of form; the address table is read from form when a transfer starts.
    explicit CollegamentoPeriferica(Form1& form);
    ~CollegamentoPeriferica() override;

    // Start-up's part: the port number is 1 and the transfer knows numeroRecord.
    void avvio();

    // The port dialog, loaded and shown without being modal.
    Configurazione* mostraConfigurazione();

    statoFrm* finestraStato() const { return finestre.stato(); }
    // Form1 is disabled because the progress window or the port dialog is open.
    bool principaleBloccata() const;

    MSComm MSComm1;
    TemporizzatoreQt Timer1; // the watchdog, and the close-down after the last record
    TemporizzatoreQt Timer2; // the answer time-out

protected:
    // Keeps Form1 from closing while principaleBloccata().
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    Form1& form;
    PortaMSComm porta;
    FinestreCollegamento finestre;
    QPointer<Configurazione> dialogo;

public:
    // Last, since it is built over the port, the timers and the windows above.
    Trasferimento trasferimento;
};
