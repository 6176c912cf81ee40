// The port dialog: its controls, the test open of the chosen port and its messages.
#include "link/Configurazione.h"

#include "platform/ColoreBgr.h"
#include "platform/MSComm.h"
#include "platform/MessageBox.h"
#include "platform/PaletteProgramma.h"
#include "platform/PosizioneFinestra.h"
#include "platform/PuntatoreMouse.h"
#include "platform/Twips.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabWidget>

namespace {

constexpr int larghezza = 5115, altezza = 4320; // twips
// Where the 800x600 build opens the dialog.
constexpr int leftQuorvane2 = 3165, topQuorvane2 = 2070;

using PosizioneFinestra::rettangoloTwips;

} // namespace

// The dialog is a top-level window with no Qt parent, and it deletes itself once closed. Whoever
// keeps a pointer to it must allow for that, as CollegamentoPeriferica does with a QPointer.
// MSComm1 and messaggi are held by reference and must outlive it.
Configurazione::Configurazione(QWidget* principale_, MSComm& MSComm1_, Profilo profilo_,
                               FinestraMessaggi& messaggi_)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      principale(principale_), MSComm1(MSComm1_), profilo(profilo_), messaggi(messaggi_) {
    const bool q1 = profilo == Profilo::Quorvane1;
    setObjectName(QStringLiteral("Configurazione"));
    PaletteProgramma::applica(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Configurazione Parametri"));
    setFont(PosizioneFinestra::fontDialogo());
    setFixedSize(Twips::aPixel(larghezza), Twips::aPixel(altezza));

    SSTab1 = new QTabWidget(this);
    SSTab1->setGeometry(rettangoloTwips(480, q1 ? 540 : 570, 4155, 3075));
    SSTab1->addTab(new QWidget, QStringLiteral("Comunicazione"));

    // Placed in the tab control's own coordinates, above its page.
    Frame1 = new QGroupBox(QStringLiteral(" Porta di comunicazione: "), SSTab1);
    Frame1->setGeometry(rettangoloTwips(690, 1050, 2775, 1335));
    QPalette grigio = Frame1->palette();
    grigio.setColor(QPalette::Window, ColoreBgr::aQColor(0xC0C0C0));
    Frame1->setPalette(grigio);
    Frame1->setAutoFillBackground(true);
    // The frame and the tab's page both sit inside SSTab1, so the frame has to be raised or the
    // page could cover it.
    Frame1->raise();
    // Twips inside Frame1, filled column by column: COM1 and COM2 on the left, COM3 and COM4 on
    // the right.
    const std::array<QPoint, 4> posti = {{{450, 450}, {450, 840}, {1590, 450}, {1590, 840}}};
    for (std::size_t i = 0; i < Option1.size(); ++i) {
        Option1[i] = new QRadioButton(QStringLiteral("COM") + QString::number(i + 1), Frame1);
        Option1[i]->setGeometry(rettangoloTwips(posti[i].x(), posti[i].y(), 945, 255));
    }

    // The array index is the one Command1_Click receives, while the order of creation sets the Tab
    // order: Ok is reached before Annulla.
    Command1[1] = new QPushButton(QStringLiteral("Ok"), this);
    Command1[1]->setGeometry(rettangoloTwips(3540, 3780, 1005, 345));
    Command1[0] = new QPushButton(QStringLiteral("Annulla"), this);
    Command1[0]->setGeometry(rettangoloTwips(q1 ? 2400 : 2430, 3780, 1005, 345));
    for (int i = 0; i < 2; ++i) {
        // Neither is the default button: Enter presses the one that has the focus.
        Command1[std::size_t(i)]->setAutoDefault(true);
        connect(Command1[std::size_t(i)], &QPushButton::clicked, this,
                [this, i] { Command1_Click(i); });
    }
    // "Annulla" is the cancel button.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // A plain QWidget, unlike a QDialog, does not close on Escape, so the shortcut takes the same
    // path as the button.
    connect(esc, &QShortcut::activated, this, [this] { Command1_Click(0); });

    PosizioneFinestra::davantiA(this, principale);
}

Configurazione::~Configurazione() = default;

// Called after the constructor and before show(). Quorvane1 centres the dialog, the other build
// puts it at a fixed place; the port choice and tool tips are then read afresh from the system and
// MSComm1.
void Configurazione::Form_Load() {
    if (profilo == Profilo::Quorvane1)
        PosizioneFinestra::centraSulloSchermo(this, larghezza, altezza, principale);
    else
        PosizioneFinestra::poniCornice(this, [](const QSize&) {
            return QPoint(Twips::aPixel(leftQuorvane2), Twips::aPixel(topQuorvane2));
        });
    SSTab1->setCurrentIndex(0);
    // The current port is preselected and has the focus, so the arrows choose from it.
    QRadioButton* corrente = Option1[std::size_t(MSComm1.CommPort() - 1)];
    corrente->setChecked(true);
    corrente->setFocus(Qt::OtherFocusReason);
    const std::array<PortaSistema, 4> porte = MSComm::porteCom();
    for (std::size_t i = 0; i < Option1.size(); ++i)
        Option1[i]->setToolTip(descrizionePorta(porte[i]));
    PuntatoreMouse::imposta(PuntatoreMouse::predefinito);
}

// Meant to be called right after a failed apri(), since it names the device that attempt tried.
// Codes without a case of their own get the general text with the device's name.
QString Configurazione::messaggioErrore(int errore) const {
    const QString& dispositivo = MSComm1.dispositivoProvato();
    switch (errore) {
    case MSComm::giaAperta:
        return QString::fromUtf8(
            "Porta di comunicazione già aperta o in uso da altre applicazioni");
    case MSComm::inUso:
        return QStringLiteral("Porta di comunicazione in uso da altre applicazioni");
    case MSComm::nonPresente:
        return QStringLiteral("Porta di comunicazione non presente nel sistema");
    case MSComm::accessoNegato:
        return testoAccessoNegato(dispositivo, MSComm::gruppoCheDaAccesso(dispositivo));
    default:
        return QStringLiteral("Impossibile aprire la porta di comunicazione ") + dispositivo +
               QStringLiteral(".");
    }
}

QString Configurazione::testoAccessoNegato(const QString& dispositivo, const QString& gruppo) {
    const QString testo =
        QStringLiteral("L'utente non ha i permessi di accesso alla porta di comunicazione ") +
        dispositivo;
    // With a group the sentence goes on after a colon and names it; without one it ends at the
    // device.
    if (gruppo.isEmpty()) return testo + QStringLiteral(".");
    return testo + QStringLiteral(": occorre appartenere al gruppo ") + gruppo +
           QStringLiteral(".");
}

QString Configurazione::descrizionePorta(const PortaSistema& porta) {
    // A riserva port counts as missing without a look at the disk, and a variabile one only if its
    // path does not exist. Ports of other origins are taken as present.
    const bool manca =
        porta.origine == PortaSistema::riserva ||
        (porta.origine == PortaSistema::variabile && !QFileInfo::exists(porta.percorso));
    if (manca) return porta.percorso + QStringLiteral(" - nessuna porta seriale collegata");
    QString testo = porta.percorso;
    if (!porta.descrizione.isEmpty()) testo += QStringLiteral(" - ") + porta.descrizione;
    // The separator depends on what comes before it. "/dev/ttyUSB0" with description "Adapter" and
    // maker "Maker" gives "/dev/ttyUSB0 - Adapter, Maker"; without the description it gives
    // "/dev/ttyUSB0 - Maker".
    if (!porta.produttore.isEmpty())
        testo += (porta.descrizione.isEmpty() ? QStringLiteral(" - ") : QStringLiteral(", ")) +
                 porta.produttore;
    return testo;
}

// Ok tries the chosen port before accepting it: the dialog closes only if the port opens,
// otherwise it shows why and stays for another choice.
void Configurazione::Command1_Click(int Index) {
    if (Index == 0) {
        close();
        return;
    }
    PuntatoreMouse::imposta(PuntatoreMouse::clessidra);
    int k = 0;
    // Radio buttons in one parent exclude each other, so at most one is checked; k stays 0,
    // meaning COM1, if none is.
    for (std::size_t i = 0; i < Option1.size(); ++i)
        if (Option1[i]->isChecked()) k = int(i);
    MSComm1.setCommPort(k + 1);
    const int errore = MSComm1.apri();
    if (errore == MSComm::nessunErrore) {
        // Opening was only a test. The port is released at once, and what remains of the choice is
        // the port number in MSComm1.
        MSComm1.chiudi();
        close();
        return;
    }
    // On success Form_Unload looks after the pointer; here the dialog stays open, so the hourglass
    // must go before the message appears.
    PuntatoreMouse::imposta(PuntatoreMouse::predefinito);
    messaggi.MsgBox(messaggioErrore(errore), Stile::critico,
                    QStringLiteral("Errore di comunicazione"));
}

// Runs from closeEvent, so Ok, Annulla, Escape and the title bar's close button all enable the
// main window again. With no main window only the pointer changes.
void Configurazione::Form_Unload() {
    PuntatoreMouse::imposta(PuntatoreMouse::clessidra);
    if (!principale) return;
    // Comes before the activation below, so that the main window already accepts input when it
    // gets the focus.
    principale->setEnabled(true);
    // The main window's activation restores the pointer. Not every window manager hands the
    // activation back; and a main window that holds it already (a window manager may activate
    // it, disabled as it is, when it is clicked) gets no new one, so the pointer is restored
    // here as its activation would do.
    if (principale->isActiveWindow())
        PuntatoreMouse::imposta(PuntatoreMouse::predefinito);
    else
        PosizioneFinestra::riportaEAttiva(principale);
}

void Configurazione::closeEvent(QCloseEvent* evento) {
    Form_Unload();
    evento->accept();
}
