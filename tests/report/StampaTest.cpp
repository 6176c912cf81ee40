// Printing from the toolbar and from the preview through the printing window, and what the
// user sees when the printer cannot print.
#include "report/ProvaReport.h"

#include "platform/PuntatoreMouse.h"
#include "platform/Twips.h"
#include "support/FinestreAperte.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The same text serves for a missing printer and for one that refuses the job.
const QString testoErrore =
    QStringLiteral("Impossibile stampare il report. Verificare la stampante predefinita.");

// How the windows stood when the job began.
struct AlMomentoDellaStampa {
    // The three flags start as the opposite of what the toolbar test expects, so that test fails
    // if the job never starts and nothing is recorded.
    bool principaleAbilitata = true;
    bool finestraVisibile = false;
    bool finestraModale = false;
    int puntatore = -1;
};

// Sets the hook that the test printer runs as a job starts, before it answers whether it takes the
// job. Both arguments are held by reference, so they must outlive the print.
void osserva(ProvaReport& p, AlMomentoDellaStampa& visto) {
    p.stampante.durante = [&p, &visto] {
        visto.principaleAbilitata = p.form.isEnabled();
        statoStampa* s = p.finestraStampa();
        // Without a printing window the flags stay false and the test fails on them, instead of
        // following a null pointer.
        visto.finestraVisibile = s && s->isVisible();
        visto.finestraModale = s && s->isModal();
        visto.puntatore = PuntatoreMouse::valore();
    };
}

} // namespace

TEST(Stampa, ToolbarShowsThePrintingWindowModalForASecondThenPrintsBothPages) {
    ProvaReport p;
    ASSERT_TRUE(p.aAttiva);
    AlMomentoDellaStampa visto;
    osserva(p, visto);
    QElapsedTimer orologio;
    orologio.start();
    p.form.Command1_Click(7);

    // The command returns once the window has printed and gone.
    EXPECT_GE(orologio.elapsed(), 900);
    EXPECT_EQ(p.stampante.lavoriFiniti, 1);
    EXPECT_TRUE(stampato(p.stampante, "Cognome e Nome: Rossi Mario"));
    EXPECT_TRUE(stampato(p.stampante, "Risposta: USCITA ATTIVA"));
    EXPECT_FALSE(visto.principaleAbilitata);
    EXPECT_TRUE(visto.finestraVisibile);
    EXPECT_TRUE(visto.finestraModale);
    EXPECT_EQ(visto.puntatore, PuntatoreMouse::clessidra);
    EXPECT_TRUE(p.form.isEnabled());
    EXPECT_EQ(PuntatoreMouse::valore(), PuntatoreMouse::predefinito);
    // Polled and not read once, to give the window up to two seconds to be destroyed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return p.finestraStampa() == nullptr; }, 2000));
    EXPECT_TRUE(p.prova.messaggi.mostrati.empty());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&p.form)) << "the keyboard back on the main window";
}

TEST(Stampa, EachPrintFromTheToolbarTakesANewSnapshot) {
    ProvaReport p;
    p.form.Command1_Click(7);
    p.form.Text5[0]->impostaTesto("Bianchi Anna");
    // Only the recorded texts are cleared, not the count of jobs. The search below therefore sees
    // the second job alone, while lavoriFiniti goes on to 2.
    p.stampante.operazioni.clear();
    p.form.Command1_Click(7);
    EXPECT_EQ(p.stampante.lavoriFiniti, 2);
    EXPECT_TRUE(stampato(p.stampante, "Cognome e Nome: Bianchi Anna"));
}

TEST(Stampa, PrintingWindowLayout) {
    bool stampatoOra = false;
    // The callback takes the place of the print: one expression notes the call and returns true
    // for success. The window destroys itself when done, so nothing here deletes it, and guardia
    // turns null when that happens.
    auto* s = new statoStampa([&] { return stampatoOra = true; });
    QPointer<statoStampa> guardia(s);
    EXPECT_EQ(s->windowTitle(), QStringLiteral("STAMPA"));
    EXPECT_FALSE(s->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(s->windowFlags() & Qt::WindowMinMaxButtonsHint);
    // Equal limits mean that the user cannot resize the window.
    EXPECT_EQ(s->minimumSize(), s->maximumSize());
    EXPECT_EQ(s->Label1->text(), QStringLiteral("STAMPA IN CORSO..."));
    EXPECT_EQ(s->Label1->alignment(), Qt::AlignCenter);
    EXPECT_EQ(s->Label1->geometry(), QRect(34, 58, 171, 21));
    EXPECT_EQ(s->Image1->geometry(), QRect(18, 10, 45, 37));
    EXPECT_EQ(s->Image1->pixmap().size(), QSize(16, 16));
    EXPECT_TRUE(s->Image1->hasScaledContents());
    EXPECT_EQ(s->Timer1->interval(), 1000);
    EXPECT_FALSE(s->Timer1->isActive());

    // 3435 x 1575 twips inside its frame, as every window.
    EXPECT_EQ(s->size(), QSize(229, 105));

    // The window was built by hand, so the test loads it itself; the timer starts here, before the
    // window is shown.
    s->Form_Load();
    EXPECT_TRUE(s->Timer1->isActive());
    s->show();
    // Its frame centred on the screen.
    const QRect schermo = QGuiApplication::primaryScreen()->geometry();
    // The frame may get its size and place only some time after show(), hence the wait of up to
    // 500 ms.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QRect f = s->frameGeometry();
            return f.topLeft() ==
                   QPoint((schermo.width() - f.width()) / 2, (schermo.height() - f.height()) / 2);
        },
        500))
        << s->frameGeometry().x() << "," << s->frameGeometry().y();
    // Neither Esc nor a close request stops the print.
    QTest::keyClick(s, Qt::Key_Escape);
    s->close();
    EXPECT_TRUE(s->isVisible());
    // The timer has run on through both attempts: it prints, then the window goes. From here on s
    // may dangle, and only guardia and the flag can be read.
    EXPECT_TRUE(QTest::qWaitFor([&] { return guardia.isNull(); }, 3000));
    EXPECT_TRUE(stampatoOra);
}

TEST(Stampa, PreviewPrintsItsOwnSnapshotOnceWhilePressedTwice) {
    ProvaReport p;
    Anteprima* a = p.apriAnteprima();
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(attendiAttiva(a));
    // Changed after the preview was opened: the form and the preview now differ, so the name on
    // paper tells which of the two was printed.
    p.form.Text5[0]->impostaTesto("Bianchi Anna");

    // Unlike the toolbar command, this click returns while the printing window is still waiting,
    // so the test can look at the window before any job has finished.
    a->Command1[5]->click();
    statoStampa* s = p.finestraStampa();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isVisible());
    EXPECT_FALSE(s->isModal());
    EXPECT_TRUE(a->isEnabled()) << "enabled again as soon as the window shows";
    EXPECT_EQ(PuntatoreMouse::valore(), PuntatoreMouse::clessidra);
    EXPECT_EQ(p.stampante.lavoriFiniti, 0);

    // Pressed again once part of the wait has gone: a wait started again would have all of it.
    const QPointer<statoStampa> guardia(s);
    // guardia is tested first because the window may go during the wait, and its timer with it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !guardia || s->Timer1->remainingTime() < 900; }));
    ASSERT_TRUE(guardia);
    a->Command1[5]->click();
    EXPECT_EQ(p.finestraStampa(), s) << "the same window, not a second one";
    EXPECT_LT(s->Timer1->remainingTime(), 900) << "the wait is not started again";

    ASSERT_TRUE(QTest::qWaitFor([&] { return p.stampante.lavoriFiniti > 0; }, 3000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return p.finestraStampa() == nullptr; }, 2000));
    EXPECT_EQ(p.stampante.lavoriFiniti, 1);
    // The printer notes a quality at each job start, even for a job it refuses, so a single entry
    // rules out a second start as well as a second finished job.
    EXPECT_EQ(p.stampante.qualita.size(), 1u);
    EXPECT_TRUE(stampato(p.stampante, "Cognome e Nome: Rossi Mario"));
    EXPECT_FALSE(stampato(p.stampante, "Cognome e Nome: Bianchi Anna"));
    EXPECT_EQ(PuntatoreMouse::valore(), PuntatoreMouse::predefinito);
    EXPECT_EQ(a->vistaIntera, 1);
    EXPECT_EQ(a->paginaCorrente, 1);
    EXPECT_FALSE(p.form.isEnabled()) << "the preview is still open";
    EXPECT_TRUE(attendiAttiva(a)) << "the keyboard back on the preview";
}

TEST(Stampa, ClosingThePreviewDuringTheWaitDoesNotStopThePrint) {
    ProvaReport p;
    Anteprima* a = p.apriAnteprima();
    ASSERT_NE(a, nullptr);
    a->Command1[5]->click();
    // Closes the preview while the print is pending, and enables the main window again. The
    // preview is not touched after this, as it may be gone.
    a->Command1[0]->click();
    EXPECT_TRUE(p.form.isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return p.stampante.lavoriFiniti == 1; }, 3000));
}

TEST(Stampa, WithoutAPrinterTheUserIsToldAndTheToolbarWorksOn) {
    ProvaReport p;
    p.form.servizi.stampante = nullptr;
    p.form.Command1_Click(7);
    EXPECT_TRUE(p.form.isEnabled());
    EXPECT_TRUE(p.form.isVisible());
    EXPECT_EQ(PuntatoreMouse::valore(), PuntatoreMouse::predefinito);
    // The message may come after the command has returned, so it is waited for. The size is
    // asserted next, before the first message is read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !p.prova.messaggi.mostrati.empty(); }, 2000));
    ASSERT_EQ(p.prova.messaggi.mostrati.size(), 1u);
    EXPECT_EQ(p.prova.messaggi.mostrati[0].testo, testoErrore);
    EXPECT_EQ(p.prova.messaggi.mostrati[0].stile, 16);
    EXPECT_EQ(p.prova.messaggi.mostrati[0].titolo, QStringLiteral("Messaggio di errore"));
    EXPECT_EQ(p.finestraStampa(), nullptr);

    // The next print goes through once there is a printer.
    p.form.servizi.stampante = &p.stampante;
    p.form.Command1_Click(7);
    EXPECT_EQ(p.stampante.lavoriFiniti, 1);
}

TEST(Stampa, APrinterThatRefusesTheJobFromThePreviewIsReported) {
    ProvaReport p;
    // The job's start now answers false. lavoriFiniti must stay 0, since it grows only when a
    // document is ended.
    p.stampante.accettaLavoro = false;
    Anteprima* a = p.apriAnteprima();
    ASSERT_NE(a, nullptr);
    a->Command1[5]->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !p.prova.messaggi.mostrati.empty(); }, 3000));
    EXPECT_EQ(p.prova.messaggi.mostrati[0].testo, testoErrore);
    EXPECT_EQ(p.prova.messaggi.mostrati[0].stile, 16);
    // Checked without a wait: by the time the message is up, the printing window must already be
    // gone.
    EXPECT_EQ(p.finestraStampa(), nullptr);
    EXPECT_TRUE(a->isEnabled());
    EXPECT_EQ(PuntatoreMouse::valore(), PuntatoreMouse::predefinito);
    EXPECT_EQ(p.stampante.lavoriFiniti, 0);
}

TEST(Stampa, SnapshotSplitsTheUserDataMessageByBuild) {
    // 30 + 1 + 19 = 50 characters with the blank at position 31. Width 50 keeps them on one line;
    // width 45 splits after the blank, so cell 6 holds the first 31.
    const std::string cinquanta = std::string(30, 'a') + " " + std::string(19, 'b');
    for (Profilo profilo : {Profilo::Quorvane2, Profilo::Quorvane1}) {
        ProvaReport p(profilo);
        p.form.Text6->impostaTesto(cinquanta);
        // Takes the snapshot alone, with no window and no job.
        p.form.SpoolDati();
        EXPECT_EQ(p.form.datiStampa[6],
                  profilo == Profilo::Quorvane1 ? cinquanta : cinquanta.substr(0, 31));
        // Cell 16 is number 1 (15 + 1), left empty on the form: 13 blanks and no type.
        EXPECT_EQ(p.form.datiStampa[16], std::string(13, ' '));
    }
}
