// Form1: the device link's entry points, the "&Opzioni" menu, and records read back into the
// controls.
#include "mainwindow/Form1.h"

#include "link/CollegamentoPeriferica.h"
#include "link/ImmagineDispositivo.h"
#include "platform/CasellaTesto.h"
#include "platform/Cp1252.h"
#include "platform/ListaDiscesa.h"
#include "platform/MessageBox.h"
#include "platform/PuntatoreMouse.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

// Must run after costruisciMenu, as the new menu is placed in front of mnuInformazioni. It is a
// child of the menu bar, which deletes it.
void costruisciMenuOpzioni(Form1& form) {
    auto* mnuOpzioni = new QMenu(QStringLiteral("&Opzioni"), form.menuBar());
    form.menuBar()->insertMenu(form.mnuInformazioni, mnuOpzioni);
    mnuOpzioni->setObjectName(QStringLiteral("mnuOpzioni"));
    auto voce = [&](const char* nome, const char* testo, QKeyCombination tasto, auto azione) {
        QAction* a = mnuOpzioni->addAction(QString::fromUtf8(testo));
        a->setObjectName(QString::fromUtf8(nome));
        a->setShortcut(QKeySequence(tasto));
        a->setShortcutContext(Qt::WindowShortcut);
        QObject::connect(a, &QAction::triggered, &form, azione);
    };
    voce("mnuConfigurazione", "Configurazione", Qt::CTRL | Qt::Key_G,
         [&form] { form.mnuConfigurazione_Click(); });
    // Pressing the toolbar button keeps one path for the command, and click() does nothing while
    // that button is disabled.
    voce("mnuProgramma", "&Programma", Qt::CTRL | Qt::Key_P,
         [&form] { form.Command1[1]->click(); });
    voce("mnuCarica", "&Carica", Qt::CTRL | Qt::Key_L, [&form] { form.Command1[6]->click(); });
}

} // namespace

void Form1::avvioCollegamento() {
    // The link and its menu are made together at the first call, so a later call cannot add a
    // second "&Opzioni"; it only runs avvio again.
    if (!collegamento) {
        collegamento = new CollegamentoPeriferica(*this);
        costruisciMenuOpzioni(*this);
    }
    collegamento->avvio();
}

void Form1::Programma() {
    // Before avvioCollegamento has run there is no link, and the command does nothing.
    if (collegamento) collegamento->trasferimento.Programma();
}

void Form1::Leggi() {
    if (collegamento) collegamento->trasferimento.Leggi();
}

void Form1::mnuConfigurazione_Click() {
    if (!collegamento) return;
    PuntatoreMouse::imposta(PuntatoreMouse::clessidra);
    // While this window is disabled, mnuDati_Click ignores its item and Form_FineSessione stops
    // the end of the session.
    setEnabled(false);
    collegamento->mostraConfigurazione();
}

void Form1::AggiornaCampi(const DatiPeriferica& datiPeriferica) {
    // The whole reading is decoded before any control changes. The loops over the boxes take their
    // length from the form's arrays, but the one over the numbers takes it from d.numeri, so Text3
    // must hold at least as many boxes.
    const DatiProgrammazione d = ImmagineDispositivo::DecodificaLettura(datiPeriferica);
    Text6->impostaTesto(d.messaggioDatiUtente);
    for (std::size_t i = 0; i < Text4.size(); ++i)
        Text4[i]->impostaTesto(d.messaggio(i));
    for (std::size_t j = 0; j < Text2.size(); ++j)
        Text2[j]->impostaTesto(d.risposta(j));
    for (std::size_t j = 0; j < Text1.size(); ++j)
        Text1[j]->impostaTesto(d.codice(j));
    Text7->impostaTesto(d.codiceInterrogazione);
    for (std::size_t k = 0; k < d.numeri.size(); ++k) {
        impostaTipo(int(k), d.numeri[k].tipo);
        Text3[k]->impostaTesto(d.numeri[k].numero);
    }
    // A number that is not in the list cannot be shown, so the user is told which one was read
    // before the first entry is selected in its place.
    if (!Combo1->selezionaTesto(d.numeroCentroServizi)) {
        servizi.messaggi->MsgBox(QStringLiteral("Num. Centro Servizi programmato (") +
                                     Cp1252::aQString(d.numeroCentroServizi) +
                                     QStringLiteral(") non riconosciuto. Verificarne la corretta "
                                                    "programmazione."),
                                 Stile::critico, QStringLiteral("AVVISO"));
        Combo1->setCurrentIndex(0);
    }
    Text8->impostaTesto(d.codicePeriferica);
}
