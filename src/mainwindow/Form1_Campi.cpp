// Form1: field rules, the changes-made flag, and copying the configuration to and from files.
#include "mainwindow/Form1.h"
#include "mainwindow/RegoleCampi.h"

#include "platform/CasellaTesto.h"
#include "platform/LetturaFile.h"
#include "platform/ListaDiscesa.h"
#include "platform/MessageBox.h"
#include "platform/PulsanteOpzione.h"
#include "platform/ScritturaFile.h"
#include "record/FileProgrammazione.h"

void Form1::collegaCampi() {
    auto regola = [this](CasellaTesto* c, int (*filtro)(int)) {
        c->KeyPress = filtro;
        connect(c, &CasellaTesto::Change, this, &Form1::segnaModificato);
    };
    for (CasellaTesto* c : Text1)
        regola(c, RegoleCampi::maiuscole);
    for (CasellaTesto* c : Text2)
        regola(c, RegoleCampi::stampabili);
    for (CasellaTesto* c : Text3)
        regola(c, RegoleCampi::cifre);
    for (CasellaTesto* c : Text4)
        regola(c, RegoleCampi::stampabili);
    for (CasellaTesto* c : Text5)
        regola(c, RegoleCampi::stampabili);
    regola(Text6, RegoleCampi::stampabili);
    regola(Text7, RegoleCampi::maiuscole);
    regola(Text8, RegoleCampi::cifre);
    connect(Text8, &CasellaTesto::LostFocus, this, &Form1::Text8_LostFocus);
    connect(Combo1, &ListaDiscesa::GotFocus, this, &Form1::segnaModificato);
    // Every type is saved, sent and printed, so choosing any of the four is a change.
    for (const auto* gruppo : {&Option1, &Option2, &Option3, &Option4})
        for (PulsanteOpzione* o : *gruppo)
            connect(o, &PulsanteOpzione::Click, this, &Form1::segnaModificato);
}

void Form1::Text8_LostFocus() {
    Text8->impostaTesto(RegoleCampi::zeriIniziali(Text8->testo()));
}

DatiProgrammazione Form1::configurazione() const {
    DatiProgrammazione d;
    d.cognomeNome = Text5[0]->testo();
    d.ragioneSociale = Text5[1]->testo();
    d.indirizzoUtente = Text5[2]->testo();
    d.localita = Text5[3]->testo();
    d.cap = Text5[4]->testo();
    d.telefono = Text5[5]->testo();
    d.note = Text5[6]->testo();
    d.codicePeriferica = Text8->testo();
    d.numeroCentroServizi = Combo1->testo();
    d.messaggioDatiUtente = Text6->testo();
    for (std::size_t i = 0; i < Text4.size(); ++i)
        d.messaggio(i) = Text4[i]->testo();
    for (std::size_t k = 0; k < d.numeri.size(); ++k) {
        d.numeri[k].numero = Text3[k]->testo();
        d.numeri[k].tipo = Option1[k]->valore()   ? TipoNumero::SMS
                           : Option2[k]->valore() ? TipoNumero::FAX
                           : Option3[k]->valore() ? TipoNumero::OPT
                                                  : TipoNumero::CENTRO;
    }
    for (std::size_t j = 0; j < Text1.size(); ++j) {
        d.codice(j) = Text1[j]->testo();
        d.risposta(j) = Text2[j]->testo();
    }
    d.codiceInterrogazione = Text7->testo();
    return d;
}

void Form1::impostaTipo(int k, TipoNumero tipo) {
    const auto i = std::size_t(k);
    switch (tipo) {
    case TipoNumero::SMS:
        Option1[i]->impostaValore(true);
        break;
    case TipoNumero::FAX:
        Option2[i]->impostaValore(true);
        break;
    case TipoNumero::OPT:
        Option3[i]->impostaValore(true);
        break;
    default:
        Option4[i]->impostaValore(true);
        break;
    }
}

void Form1::Carica_Dati(const QString& filename_) {
    // A pipe, a socket, a device or a folder is refused at once, as a file that cannot be
    // opened is, so that "Apri..." never hangs waiting for a writer; so is a file whose read
    // fails, which would otherwise empty every field.
    const std::optional<std::string> letti = LeggiFile(filename_, lunghezzaFileProgrammazione);
    if (!letti) {
        servizi.messaggi->MsgBox(QStringLiteral("Impossibile aprire il file: ") + filename_,
                                 Stile::soloOk, QStringLiteral("Quorvane"));
        return;
    }
    const DatiProgrammazione d = LeggiProgrammazione(*letti);

    Text5[0]->impostaTesto(d.cognomeNome);
    Text5[1]->impostaTesto(d.ragioneSociale);
    Text5[2]->impostaTesto(d.indirizzoUtente);
    Text5[3]->impostaTesto(d.localita);
    Text5[4]->impostaTesto(d.cap);
    Text5[5]->impostaTesto(d.telefono);
    Text5[6]->impostaTesto(d.note);
    Combo1->selezionaTesto(d.numeroCentroServizi); // no such item: the selection stays
    Text8->impostaTesto(d.codicePeriferica);
    for (std::size_t i = 0; i < Text4.size(); ++i)
        Text4[i]->impostaTesto(d.messaggio(i));
    for (std::size_t k = 0; k < d.numeri.size(); ++k)
        Text3[k]->impostaTesto(d.numeri[k].numero);
    for (std::size_t k = 0; k < d.numeri.size(); ++k)
        impostaTipo(int(k), d.numeri[k].tipo);
    for (std::size_t j = 0; j < Text1.size(); ++j)
        Text1[j]->impostaTesto(d.codice(j));
    for (std::size_t j = 0; j < Text2.size(); ++j)
        Text2[j]->impostaTesto(d.risposta(j));
    Text7->impostaTesto(d.codiceInterrogazione);
    Text6->impostaTesto(d.messaggioDatiUtente);
}

bool Form1::Salva_Dati(const QString& filename_) {
    const std::string contenuto = ScriviProgrammazione(configurazione());
    const EsitoScrittura esito = ScriviFile(filename_, contenuto);
    if (esito == EsitoScrittura::scritto) return true;
    QString testo = QStringLiteral("Impossibile aprire il file: ") + filename_;
    // Only a device failing under the write leaves the old content damaged; the user must
    // know that the file is no longer to be trusted.
    if (esito == EsitoScrittura::scritturaInterrotta)
        testo += QStringLiteral("\nScrittura interrotta: il file potrebbe essere danneggiato.");
    servizi.messaggi->MsgBox(testo, Stile::soloOk, QStringLiteral("Quorvane"));
    return false;
}
