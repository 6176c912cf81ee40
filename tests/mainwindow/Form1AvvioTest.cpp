// Start-up of the main window: a good start with its defaults, and the fatal start.
#include "support/FinestraDiProva.h"

#include "link/CollegamentoPeriferica.h"
#include "platform/CasellaTesto.h"
#include "platform/ListaDiscesa.h"
#include "platform/MessageBox.h"
#include "platform/PulsanteOpzione.h"
#include "platform/PuntatoreMouse.h"

#include <QFile>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// Starts the main window from a chosen ini text and checks what the start leaves behind: either
// the defaults of a new file or one error message and a closed window. iniValido builds the text:
// the given number of address pairs (0,17 then 20,17 and so on) and, after the second header, the
// service centres exactly as passed. The good start needs 51 pairs, so the fatal cases pass 50. A
// test sets up FinestraDiProva first, and avvia then runs the whole start, so answers and signal
// spies must be in place before that call.
std::string iniValido(int coppie, const std::string& centri) {
    std::string s = "; prova\r\n[Indirizzi]\r\n";
    for (int r = 0; r < coppie; ++r)
        s += std::to_string(r * 20) + ",17\r\n";
    return s + "[Centro Servizi]\r\n" + centri;
}

} // namespace

TEST(Form1Avvio, GoodStartShowsTheDefaultsOfANewFile) {
    for (Profilo profilo : {Profilo::Quorvane2, Profilo::Quorvane1}) {
        FinestraDiProva prova(profilo);
        Form1& f = prova.avvia();
        EXPECT_TRUE(prova.messaggi.mostrati.empty());
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Programmazione Quorvane SMS -  [ Nuovo file ]"));
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(f.windowState() & Qt::WindowMaximized);
        EXPECT_EQ(f.erroreFatale, 0);
        EXPECT_EQ(f.numeroRecord, 51);
        // Pairs are stored from index 1, so 51 records need 52 entries.
        EXPECT_EQ(f.tabellaIndirizzi.size(), 52u);
        EXPECT_EQ(f.datiModificati, 0);
        EXPECT_TRUE(f.fileNuovo);
        EXPECT_EQ(f.SSTab1->currentIndex(), 0);
        EXPECT_EQ(f.focusWidget(), f.Text5[0]->editore());
        EXPECT_EQ(PuntatoreMouse::valore(), PuntatoreMouse::predefinito);
        EXPECT_TRUE(f.Picture5->isEnabled());
        ASSERT_NE(f.collegamento, nullptr);
        EXPECT_EQ(f.collegamento->MSComm1.CommPort(), 1);

        DatiProgrammazione attesi;
        // A new file takes the first centre of the list, so the expected record reads it from
        // there and otherwise keeps its default values.
        attesi.numeroCentroServizi = f.Combo1->itemText(0).toStdString();
        EXPECT_EQ(f.configurazione(), attesi); // every box empty, every number SMS
        EXPECT_EQ(f.Combo1->currentIndex(), 0);
        EXPECT_GE(f.Combo1->count(), 1);
        // The content of "INGRESSI" scrolls down to its lower edge.
        EXPECT_EQ(f.VScroll1->maximum(),
                  int(17000 - f.Picture2->contentsRect().height() * 15.0 + 0.5));
    }
}

// The quotes around each number are stripped, and the list neither sorts nor merges: the repeated
// +391 stays as a third item. The last of the 51 pairs has address 50 * 20 = 1000.
TEST(Form1Avvio, ServiceCentresInFileOrderWithDuplicates) {
    FinestraDiProva prova(Profilo::Quorvane2,
                          iniValido(51, "\"+391\"\r\n\"+392\"\r\n\"+391\"\r\n"));
    Form1& f = prova.avvia();
    ASSERT_EQ(f.erroreFatale, 0);
    ASSERT_EQ(f.Combo1->count(), 3);
    EXPECT_EQ(f.Combo1->itemText(0), QStringLiteral("+391"));
    EXPECT_EQ(f.Combo1->itemText(1), QStringLiteral("+392"));
    EXPECT_EQ(f.Combo1->itemText(2), QStringLiteral("+391"));
    EXPECT_EQ(f.tabellaIndirizzi[51].indirizzo, "100"); // 1000 kept to its three characters
}

TEST(Form1Avvio, FatalStartShowsOneMessageAndClosesWithoutQuestions) {
    struct Caso {
        const char* nome;
        std::optional<std::string> ini;
        bool scrivi;
    };
    // The binary case passes its length because its first byte is NUL: built from the bare
    // literal, the string would be empty and only repeat the empty-file case.
    const Caso casi[] = {
        {"missing file", std::nullopt, false},
        {"empty file", std::string(), true},
        {"lower-case header", std::string("[indirizzi]\r\n1,2\r\n"), true},
        {"50 pairs", iniValido(50, "\"+39\"\r\n"), true},
        {"no service centre", iniValido(51, ""), true},
        {"binary", std::string("\0\xff\x80\"\x01,,\n\r\"", 11), true},
    };
    for (const Caso& c : casi) {
        FinestraDiProva prova(Profilo::Quorvane2, c.ini, c.scrivi);
        // A fatal start must not ask the closing questions.
        prova.messaggi.risposte = {Risposta::ok, Risposta::annulla, Risposta::no};
        // The window closes inside avvia, so the spy is attached to the window that crea returns
        // beforehand; attached later it would count nothing.
        QSignalSpy chiusura(&prova.crea(), &Form1::Form_Unload);
        Form1& f = prova.avvia();
        ASSERT_EQ(prova.messaggi.mostrati.size(), 1u) << c.nome;
        const MessaggioMostrato& m = prova.messaggi.mostrati[0];
        EXPECT_EQ(m.testo, QString::fromUtf8("Errore irreversibile. Un file di programma risulta "
                                             "assente o danneggiato.E' necessario reinstallare "
                                             "l'intera applicazione."));
        EXPECT_EQ(m.stile, 48);
        EXPECT_EQ(m.titolo, QStringLiteral("Errore irreversibile"));
        EXPECT_EQ(f.erroreFatale, -1) << c.nome;
        EXPECT_FALSE(f.isVisible()) << c.nome;
        EXPECT_EQ(chiusura.count(), 1) << c.nome;
        EXPECT_EQ(PuntatoreMouse::valore(), PuntatoreMouse::predefinito);
    }
}
