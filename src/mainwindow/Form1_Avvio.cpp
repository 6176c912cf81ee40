// Form1: start-up from Quorvane.ini, and the defaults of a new configuration.
#include "mainwindow/Form1.h"
#include "mainwindow/GeometriaForm1.h"

#include "platform/CasellaTesto.h"
#include "platform/ListaDiscesa.h"
#include "platform/MessageBox.h"
#include "platform/PosizioneFinestra.h"
#include "platform/PulsanteOpzione.h"
#include "platform/PuntatoreMouse.h"
#include "platform/Twips.h"
#include "record/Avvio.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTabWidget>

namespace {

// A file that cannot be opened gives nullopt, while an empty one gives an empty string, so the
// caller can tell them apart. The explicit length keeps any zero bytes in the content.
std::optional<std::string> leggiFile(const QString& percorso) {
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray contenuto = file.readAll();
    return std::string(contenuto.constData(), std::size_t(contenuto.size()));
}

} // namespace

// The steps depend on their order: the service centres must be in Combo1 before its first entry is
// selected, and "Nuovo" is pressed last, on a window that is already filled.
void Form1::Form_Load() {
    erroreFatale = 0;
    numeroRecord = 0;

    // Maximised; restored, the window has its design size and place.
    const GeometriaForm1& g = geometriaForm1(profilo);
    PuntatoreMouse::imposta(PuntatoreMouse::clessidra);
    PosizioneFinestra::mostraMassimizzata(
        this, {Twips::aPixel(g.leftProgetto), Twips::aPixel(g.topProgetto)},
        {Twips::aPixel(g.larghezzaProgetto), Twips::aPixel(g.altezzaProgetto)});

    if (profilo == Profilo::Quorvane1) Frame5->resize(centrale->width(), Frame5->height());
    SSTab1->setCurrentIndex(0);
    Picture3->move(0, 0);
    const double internoTwips = Twips::daPixel(Picture2->contentsRect().height());
    // The scroll range is the design maximum less the visible inner height, both in twips; adding
    // 0.5 before the cut rounds to the nearest, so 1234.6 gives 1235.
    VScroll1->setMaximum(int(massimoProgettoVScroll1 - internoTwips + 0.5));

    const RisultatoAvvio avvio = LeggiFileInizializzazione(leggiFile(
        QDir(servizi.cartellaProgramma).filePath(QString::fromLatin1(nomeFileInizializzazione))));
    if (avvio.riuscito()) {
        numeroRecord = avvio.numeroRecord;
        tabellaIndirizzi = avvio.tabellaIndirizzi;
        for (const std::string& centro : avvio.centriServizi)
            Combo1->aggiungi(centro);
    }
    // A file that reads well but lists no service centre is as fatal as a missing one.
    if (!avvio.riuscito() || Combo1->count() == 0) {
        PuntatoreMouse::imposta(PuntatoreMouse::predefinito);
        servizi.messaggi->MsgBox(
            QString::fromUtf8("Errore irreversibile. Un file di programma risulta assente o "
                              "danneggiato.E' necessario reinstallare l'intera applicazione."),
            Stile::esclamazione, QStringLiteral("Errore irreversibile"));
        // Set before close(), because closeEvent refuses to close a disabled window while this is
        // 0.
        erroreFatale = -1;
        close();
        return;
    }

    Combo1->setCurrentIndex(0);
    avvioCollegamento();
    PuntatoreMouse::imposta(PuntatoreMouse::predefinito);
    // Index 2 is "Nuovo".
    Command1_Click(2);
}

void Form1::Cancella_Dati() {
    for (CasellaTesto* t : Text1)
        t->impostaTesto({});
    for (CasellaTesto* t : Text2)
        t->impostaTesto({});
    for (std::size_t k = 0; k < Text3.size(); ++k) {
        Text3[k]->impostaTesto({});
        // configurazione() tests Option1 first, so every number reads back as SMS.
        Option1[k]->impostaValore(true);
    }
    for (CasellaTesto* t : Text4)
        t->impostaTesto({});
    for (CasellaTesto* t : Text5)
        t->impostaTesto({});
    Text6->impostaTesto({});
    Text7->impostaTesto({});
    Text8->impostaTesto({});
    // The list keeps its entries; only the selection returns to the first.
    Combo1->setCurrentIndex(0);
}
