// The transfer's windows: what the transfer asks of statoFrm, Form1 and the message boxes.
#include "link/FinestreCollegamento.h"

#include "link/statoFrm.h"
#include "mainwindow/Form1.h"
#include "platform/Cp1252.h"
#include "platform/MessageBox.h"
#include "platform/PosizioneFinestra.h"
#include "platform/SSPanel.h"

#include <QCoreApplication>
#include <QPushButton>

// The callback is kept, not used up, because mostraStato passes it to each new progress window.
FinestreCollegamento::FinestreCollegamento(Form1& form_, std::function<void()> annulla_)
    : form(form_), annulla(std::move(annulla_)) {}

FinestreCollegamento::~FinestreCollegamento() {
    delete finestra;
}

statoFrm* FinestreCollegamento::stato() const {
    return finestra;
}

void FinestreCollegamento::mostraStato() {
    // Every transfer begins with a window in its stored settings.
    scaricaStato();
    finestra = new statoFrm(&form, annulla);
    finestra->Form_Load();
    finestra->show();
}

// Clearing the pointer is what makes the calls below harmless with no window open: setters do
// nothing and getters return fixed values. A second call does nothing either.
void FinestreCollegamento::scaricaStato() {
    if (finestra) finestra->scarica();
    finestra = nullptr;
}

void FinestreCollegamento::abilitaPrincipale(bool abilitata) {
    form.setEnabled(abilitata);
}

// The transfer's texts are Windows-1252 bytes, while the window takes Unicode: byte 0xE0 must
// arrive as "à".
void FinestreCollegamento::scriviStato(const std::string& testo) {
    if (finestra) finestra->scriviStato(Cp1252::utf8(testo));
}

void FinestreCollegamento::disabilitaAnnulla() {
    if (finestra) finestra->Command1->setEnabled(false);
}

void FinestreCollegamento::impostaColoreRiempimento(std::uint32_t colore) {
    if (finestra) finestra->SSPanel1->impostaColoreRiempimento(colore);
}

// Without a window the answer is 0, as for a transfer that has made no progress.
int FinestreCollegamento::percentuale() const {
    return finestra ? finestra->SSPanel1->percentuale() : 0;
}

void FinestreCollegamento::impostaPercentuale(int percentuale) {
    if (finestra) finestra->SSPanel1->impostaPercentuale(percentuale);
}

void FinestreCollegamento::mostraPercentuale(bool mostra) {
    if (finestra) finestra->SSPanel1->impostaMostraPercentuale(mostra);
}

// The stand-by colours, black here and white in coloreSfondo, differ, so code that swaps or
// compares the two still has distinct values.
std::uint32_t FinestreCollegamento::coloreTesto() const {
    return finestra ? finestra->SSPanel1->coloreTesto() : Colore::nero;
}

void FinestreCollegamento::impostaColoreTesto(std::uint32_t colore) {
    if (finestra) finestra->SSPanel1->impostaColoreTesto(colore);
}

std::uint32_t FinestreCollegamento::coloreSfondo() const {
    return finestra ? finestra->SSPanel1->coloreSfondo() : Colore::bianco;
}

void FinestreCollegamento::messaggio(const std::string& testo, int stile,
                                     const std::string& titolo) {
    // A transfer's messages stand over its windows: minimised, they come back first.
    PosizioneFinestra::riportaSeRidotta(finestra ? static_cast<QWidget*>(finestra) : &form);
    form.servizi.messaggi->MsgBox(Cp1252::utf8(testo), stile, Cp1252::utf8(titolo));
}

// Handles whatever is pending, which can include timers, serial events and a click on the cancel
// button. The transfer's own methods may therefore run inside this call, and the progress window
// may be gone when it returns, so the caller must check its state again afterwards.
void FinestreCollegamento::lasciaEventi() {
    QCoreApplication::processEvents();
}

// Asks Form1 on each call and keeps no copy here, so the transfer gets the form's data as it
// stands at that moment.
DatiProgrammazione FinestreCollegamento::configurazione() {
    return form.configurazione();
}

void FinestreCollegamento::AggiornaCampi(const DatiPeriferica& datiPeriferica) {
    form.AggiornaCampi(datiPeriferica);
}
