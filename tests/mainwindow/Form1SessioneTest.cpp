// The end of the desktop session: the closing questions where the session lets them be asked,
// the session stopped where the user keeps the window, and no unsaved change given up unasked.
#include "support/FinestraDiProva.h"

#include "platform/CasellaTesto.h"
#include "platform/MessageBox.h"
#include "platform/SessioneDesktop.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const QString domandaSalva = QStringLiteral("Salvare le modifiche apportate ?");
const QString domandaFine = QStringLiteral("Si vuol terminare l'esecuzione del programma?");

// A session manager that records what the program asked of it.
class SessioneRegistrata : public RichiestaSessione {
public:
    bool interazione = true;
    bool interazioneErrore = true;
    bool annullata = false;
    bool rilasciata = false;
    bool consenteInterazione() override { return interazione; }
    bool consenteInterazioneErrore() override { return interazioneErrore; }
    void annulla() override { annullata = true; }
    void rilascia() override { rilasciata = true; }
};

class Form1Sessione : public ::testing::Test {
protected:
    void SetUp() override { f = &prova.avvia(); }

    std::vector<QString> testiMostrati() const {
        std::vector<QString> v;
        for (const MessaggioMostrato& m : prova.messaggi.mostrati)
            v.push_back(m.testo);
        return v;
    }

    FinestraDiProva prova;
    Form1* f = nullptr;
};

TEST_F(Form1Sessione, TheClosingQuestionsDecideWhetherTheSessionEnds) {
    const QString file = prova.percorso(QStringLiteral("salvato.prg"));
    struct Caso {
        const char* nome;
        bool modificato;
        bool interazione, interazioneErrore;
        std::vector<int> risposte;
        std::vector<QString> domande;
        bool annullata;
    };
    const Caso casi[] = {
        {"unchanged, Yes", false, true, true, {Risposta::si}, {domandaFine}, false},
        {"unchanged, No", false, true, true, {Risposta::no}, {domandaFine}, true},
        {"changed, Cancel", true, true, true, {Risposta::annulla}, {domandaSalva}, true},
        {"changed, not saved, Yes",
         true,
         true,
         true,
         {Risposta::no, Risposta::si},
         {domandaSalva, domandaFine},
         false},
        {"changed, saved, No",
         true,
         true,
         true,
         {Risposta::si, Risposta::no},
         {domandaSalva, domandaFine},
         true},
        // Where the session refuses ordinary questions, a loss may still be told.
        {"changed, only errors may be told",
         true,
         false,
         true,
         {Risposta::annulla},
         {domandaSalva},
         true},
        {"changed, nobody may be asked", true, false, false, {}, {}, true},
        {"unchanged, nobody may be asked", false, false, false, {}, {}, false},
        {"unchanged, only errors may be told", false, false, true, {}, {}, false},
    };
    for (const Caso& c : casi) {
        QFile::remove(file);
        f->datiModificati = 0;
        if (c.modificato) f->Text5[0]->impostaTesto(c.nome);
        prova.messaggi.mostrati.clear();
        prova.messaggi.risposte = {c.risposte.begin(), c.risposte.end()};
        prova.file.scelte = {file};
        SessioneRegistrata sessione;
        sessione.interazione = c.interazione;
        sessione.interazioneErrore = c.interazioneErrore;

        f->Form_FineSessione(sessione);
        EXPECT_EQ(testiMostrati(), c.domande) << c.nome;
        EXPECT_EQ(sessione.annullata, c.annullata) << c.nome;
        // Questions asked, the session is given back.
        EXPECT_EQ(sessione.rilasciata, !c.domande.empty()) << c.nome;
        EXPECT_TRUE(f->isVisible()) << c.nome;
        // "Yes" to the save question saved before the session went on.
        const bool salvato = c.risposte.size() == 2 && c.risposte[0] == Risposta::si;
        EXPECT_EQ(QFileInfo(file).size(), salvato ? 1276 : 0) << c.nome;
        EXPECT_EQ(f->datiModificati, c.modificato && !salvato ? -1 : 0) << c.nome;

        // Whatever was answered, the window's own closing still asks where the session
        // did not end it.
        if (c.annullata || c.domande.empty()) {
            prova.messaggi.mostrati.clear();
            prova.messaggi.risposte = {Risposta::annulla, Risposta::no};
            f->close();
            EXPECT_FALSE(prova.messaggi.mostrati.empty()) << c.nome;
            EXPECT_TRUE(f->isVisible()) << c.nome;
        }
        prova.messaggi.mostrati.clear();
        // A "Yes" is remembered until the next change: forget it for the next case.
        f->Text5[1]->impostaTesto(f->Text5[1]->testo() == "a" ? "b" : "a");
    }
}

TEST_F(Form1Sessione, AfterYesTheSessionsClosingAsksNothingUnlessSomethingChanged) {
    for (bool cambioDopo : {true, false}) {
        f->datiModificati = 0;
        prova.messaggi.mostrati.clear();
        prova.messaggi.risposte = {Risposta::si};
        SessioneRegistrata sessione;
        f->Form_FineSessione(sessione);
        ASSERT_EQ(testiMostrati(), std::vector<QString>{domandaFine});
        ASSERT_FALSE(sessione.annullata);

        prova.messaggi.mostrati.clear();
        // The logout went on elsewhere, or was stopped by another program and the user
        // typed on: that change is asked about again.
        if (cambioDopo) f->Text5[2]->impostaTesto("dopo");
        prova.messaggi.risposte = {Risposta::annulla};
        QSignalSpy fine(f, &Form1::Form_Unload);
        f->close();
        if (cambioDopo) {
            EXPECT_EQ(testiMostrati(), std::vector<QString>{domandaSalva});
            EXPECT_TRUE(f->isVisible());
            EXPECT_EQ(fine.count(), 0);
        } else {
            EXPECT_TRUE(prova.messaggi.mostrati.empty());
            EXPECT_FALSE(f->isVisible());
            EXPECT_EQ(fine.count(), 1);
        }
    }
}

TEST_F(Form1Sessione, AWindowThatHoldsTheMainWindowStopsTheSessionUnasked) {
    for (bool modificato : {false, true}) {
        f->datiModificati = modificato ? -1 : 0;
        f->setEnabled(false);
        prova.messaggi.mostrati.clear();
        SessioneRegistrata sessione;
        f->Form_FineSessione(sessione);
        EXPECT_TRUE(sessione.annullata);
        EXPECT_TRUE(prova.messaggi.mostrati.empty());
        f->setEnabled(true);
    }
}

TEST(Form1SessioneAvvio, AFailedStartUpLetsTheSessionEnd) {
    FinestraDiProva prova(Profilo::Quorvane2, std::string("danneggiato"));
    Form1& f = prova.avvia();
    ASSERT_NE(f.erroreFatale, 0);
    prova.messaggi.mostrati.clear();
    SessioneRegistrata sessione;
    f.Form_FineSessione(sessione);
    EXPECT_FALSE(sessione.annullata);
    EXPECT_TRUE(prova.messaggi.mostrati.empty());
}

} // namespace
