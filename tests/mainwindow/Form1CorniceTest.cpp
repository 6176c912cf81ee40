// The main window's frame in both builds: toolbar hints under real mouse moves, centring the
// tab control, the closing questions from every way of closing, the pointer across windows.
#include "support/FinestraPerBuild.h"
#include "support/FinestreAperte.h"
#include "support/RegistroPuntatore.h"

#include "link/Configurazione.h"
#include "link/statoFrm.h"
#include "mainwindow/Informazioni.h"
#include "platform/CasellaTesto.h"
#include "platform/ListaDiscesa.h"
#include "platform/MessageBox.h"
#include "report/Anteprima.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

namespace {

using PuntatoreMouse::clessidra;
using PuntatoreMouse::predefinito;

const char* const suggerimenti[] = {
    " Esce dal programma",
    " Programma dispositivo",
    " Nuovo file di programmazione",
    " Apre file di programmazione",
    " Salva file di programmazione",
    " Salva file di programmazione con nome",
    " Carica dati di programmazione dal dispositivo",
    " Stampa programmazione corrente",
    "Visualizza anteprima di stampa della programmazione corrente",
};

class Form1Cornice : public FinestraPerBuild {
protected:
    // A mouse move as the window system delivers it: to the top-level window, at a place of
    // one of its widgets; Qt finds the widget under the pointer and passes it on from there.
    void sposta(QWidget* w, QPoint p) { QTest::mouseMove(f->windowHandle(), w->mapTo(f, p)); }
    void spostaSu(QWidget* w) { sposta(w, w->rect().center()); }
};

TEST_P(Form1Cornice, HintsShowOverTheButtonsAndEmptyOnlyOnTheBareSurfaces) {
    QWidget* c = f->centralWidget();
    // The bare window just below the toolbar strip, left of the tab control.
    const QPoint bare(2, f->Frame5->geometry().bottom() + 3);
    ASSERT_EQ(c->childAt(bare), nullptr);
    // The toolbar strip between "Apri..." and "Salva".
    const QPoint striscia((f->Command1[3]->geometry().right() + f->Command1[4]->geometry().left()) /
                              2,
                          f->Command1[3]->geometry().center().y());
    ASSERT_EQ(c->childAt(striscia), f->Frame5);
    // The tab control's border, under its panels.
    const QPoint bordo(f->SSTab1->width() / 2, f->SSTab1->height() - 2);
    ASSERT_EQ(f->SSTab1->childAt(bordo), nullptr);

    struct Superficie {
        const char* nome;
        std::function<void()> sposta;
        bool svuota;
    };
    const Superficie superfici[] = {
        {"bare window", [&] { sposta(c, bare); }, true},
        {"toolbar strip", [&] { sposta(c, striscia); }, true},
        {"a tab", [&] { sposta(f->SSTab1->tabBar(), f->SSTab1->tabBar()->tabRect(1).center()); },
         true},
        {"tab border", [&] { sposta(f->SSTab1, bordo); }, true},
        {"user data panel", [&] { spostaSu(f->Picture5); }, false},
        {"a box", [&] { spostaSu(f->Text5[1]); }, false},
        {"status bar", [&] { spostaSu(f->Picture4); }, false},
        {"hint label", [&] { spostaSu(f->Label5); }, false},
    };
    for (std::size_t i = 0; i < f->Command1.size(); ++i) {
        const QString atteso = QString::fromUtf8(suggerimenti[i]);
        for (const Superficie& s : superfici) {
            spostaSu(f->Command1[i]);
            EXPECT_EQ(f->Label5->text(), atteso) << "button " << i;
            // A second move on the same button, off its centre, keeps it.
            sposta(f->Command1[i], QPoint(3, 3));
            EXPECT_EQ(f->Label5->text(), atteso) << "button " << i;
            s.sposta();
            EXPECT_EQ(f->Label5->text(), s.svuota ? QString() : atteso) << s.nome;
        }
    }
    // The whole hint is readable, the flush-left one too.
    spostaSu(f->Command1[8]);
    EXPECT_GE(f->Label5->width(),
              f->Label5->fontMetrics().horizontalAdvance(QString::fromUtf8(suggerimenti[8])));
    EXPECT_EQ(f->Label5->mapTo(f, QPoint(0, 0)).x(), f->Picture4->mapTo(f, QPoint(2, 0)).x());
}

TEST_P(Form1Cornice, MaximisedCentresTheTabControlRestoredLeavesItWhereItIs) {
    QWidget* c = f->centralWidget();
    auto verificaCentrato = [&] {
        const double alto = f->Frame5->y() + f->Frame5->height();
        const QRect t = f->SSTab1->geometry();
        EXPECT_NEAR(t.y(), alto + (c->height() - alto - f->Picture4->height() - t.height()) / 2.0,
                    0.5);
        EXPECT_NEAR(t.x(), (c->width() - t.width()) / 2.0, 0.5);
    };
    ASSERT_TRUE(f->isMaximized());
    verificaCentrato();

    const QPoint posto = f->SSTab1->pos();
    f->showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f->isMaximized(); }, 2000));
    f->resize(f->width() - 101, f->height() - 77);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return c->width() < f->screen()->geometry().width() - 90; }, 2000));
    EXPECT_EQ(f->SSTab1->pos(), posto);

    // Maximised again, at the screen's size as a window manager would give it.
    f->showMaximized();
    f->setGeometry(f->screen()->availableGeometry());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return f->isMaximized() && c->width() > f->screen()->geometry().width() - 10; },
        2000));
    verificaCentrato();
}

TEST_P(Form1Cornice, OnAScreenSmallerThanTheLayoutTheTabControlLeavesTheToolbarFree) {
    QWidget* c = f->centralWidget();
    // Maximised on a screen smaller than the layout: a maximum size stands in for the screen.
    f->showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f->isMaximized(); }, 2000));
    f->setMaximumSize(560, 380);
    f->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f->isMaximized() && c->width() <= 560; }, 2000));
    ASSERT_LT(c->height() - f->Picture4->height(),
              f->Frame5->geometry().bottom() + f->SSTab1->height());
    ASSERT_LT(c->width(), f->SSTab1->width());
    EXPECT_GE(f->SSTab1->y(), f->Frame5->geometry().bottom() + 1);
    EXPECT_EQ(f->SSTab1->x(), 0);
    // Every button that lies in the window is still what a click there reaches.
    int visti = 0;
    for (QPushButton* b : f->Command1) {
        const QPoint centro = b->mapTo(c, b->rect().center());
        if (!c->rect().contains(centro)) continue;
        ++visti;
        EXPECT_EQ(c->childAt(centro), b) << b->text().toStdString();
    }
    EXPECT_GE(visti, 5);
}

TEST_P(Form1Cornice, EveryWayOfClosingAsksTheSameQuestions) {
    struct Via {
        const char* nome;
        std::function<void()> chiudi;
    };
    const Via vie[] = {
        {"close button",
         [&] {
             QCloseEvent richiesta;
             QCoreApplication::sendEvent(f->windowHandle(), &richiesta);
         }},
        {"Uscita", [&] { f->Command1[0]->click(); }},
        {"&Esci", [&] { f->findChild<QAction*>(QStringLiteral("mnuEsci"))->trigger(); }},
        {"Ctrl+Q",
         [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier); }},
        {"Escape", [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
    };
    for (const Via& v : vie) {
        for (bool modificato : {false, true}) {
            attiva();
            f->Text5[3]->setFocus();
            if (modificato) f->Text5[3]->impostaTesto(v.nome);
            prova->messaggi.mostrati.clear();
            // Unchanged: the exit question, No. Changed: the save question, Cancel.
            prova->messaggi.risposte = {modificato ? Risposta::annulla : Risposta::no};
            v.chiudi();
            ASSERT_EQ(prova->messaggi.mostrati.size(), 1u) << v.nome;
            EXPECT_EQ(prova->messaggi.mostrati[0].testo.toStdString(),
                      modificato ? "Salvare le modifiche apportate ?"
                                 : "Si vuol terminare l'esecuzione del programma?")
                << v.nome;
            EXPECT_TRUE(f->isVisible()) << v.nome;
            f->datiModificati = 0;
        }
    }
}

TEST_P(Form1Cornice, ThePointerAcrossTheWindows) {
    const QString file = prova->percorso(QStringLiteral("impianto.prg"));
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        std::function<void()> azione;
        std::vector<int> cambi;
    };
    const Caso casi[] = {
        {"Nuovo", [] {}, [&] { f->Command1[2]->click(); }, {clessidra, predefinito}},
        {"Salva come...",
         [&] { prova->file.scelte = {file}; },
         [&] { f->Command1[5]->click(); },
         {clessidra, predefinito}},
        {"Salva",
         [&] { f->Text5[0]->impostaTesto("x"); },
         [&] { f->Command1[4]->click(); },
         {clessidra, predefinito}},
        {"Apri...",
         [&] { prova->file.scelte = {file}; },
         [&] { f->Command1[3]->click(); },
         {clessidra, predefinito}},
        {"a cancelled dialog", [] {}, [&] { f->Command1[3]->click(); }, {}},
        // The progress window's load, then its port error and unload; activation restores.
        {"Programma", [] {}, [&] { f->Command1[1]->click(); }, {clessidra, predefinito}},
        {"Carica", [] {}, [&] { f->Command1[6]->click(); }, {clessidra, predefinito}},
        {"Stampa", [] {}, [&] { f->Command1[7]->click(); }, {clessidra, predefinito}},
        {"Anteprima Stampa",
         [] {},
         [&] {
             f->Command1[8]->click();
             ASSERT_NE(finestraAperta<Anteprima>(), nullptr);
             finestraAperta<Anteprima>()->close();
         },
         {clessidra, predefinito, clessidra, predefinito}},
        {"Configurazione",
         [] {},
         [&] {
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
             ASSERT_NE(finestraAperta<Configurazione>(), nullptr);
             finestraAperta<Configurazione>()->Command1[0]->click();
         },
         {clessidra, predefinito, clessidra, predefinito}},
        {"Informazioni",
         [] {},
         [&] {
             bool chiusa = false;
             const auto ok = alComparire<Informazioni>([&](Informazioni* i) {
                 i->Command1->click();
                 chiusa = true;
             });
             QTest::mouseClick(f->menuBar(), Qt::LeftButton, {},
                               f->menuBar()->actionGeometry(f->mnuInformazioni).center());
             ASSERT_TRUE(QTest::qWaitFor([&] { return chiusa; }, 5000));
         },
         {clessidra, predefinito, clessidra, predefinito}},
    };
    for (const Caso& c : casi) {
        attiva();
        f->Text5[1]->setFocus();
        c.prepara();
        RegistroPuntatore registro;
        c.azione();
        // The main window's activation puts back the default pointer.
        EXPECT_TRUE(QTest::qWaitFor([&] { return f->isActiveWindow() && f->isEnabled(); }, 5000))
            << c.nome;
        EXPECT_EQ(PuntatoreMouse::valore(), predefinito) << c.nome;
        EXPECT_EQ(registro.cambi, c.cambi) << c.nome;
    }
}

// A window that holds the main window disabled takes the focus from the box the user was in;
// when it goes, typing goes on into that box, not into the first toolbar button.
TEST_P(Form1Cornice, TheFocusComesBackToItsBoxAfterAWindowThatDisabledTheMainWindow) {
    auto tasto = [](Qt::Key k) {
        return [k] { QTest::keyClick(QApplication::focusWidget(), k, Qt::ControlModifier); };
    };
    struct Via {
        const char* nome;
        std::function<void()> apriEChiudi;
    };
    const Via vie[] = {
        {"Configurazione",
         [&] {
             tasto(Qt::Key_G)();
             ASSERT_NE(finestraAperta<Configurazione>(), nullptr);
             finestraAperta<Configurazione>()->Command1[0]->click();
         }},
        // Ends at once with the port message: COM1 names no device.
        {"Programma", tasto(Qt::Key_P)},
        {"Carica", tasto(Qt::Key_L)},
        {"Stampa", tasto(Qt::Key_T)},
        {"Anteprima di stampa",
         [&] {
             f->findChild<QAction*>(QStringLiteral("mnuAnteprima"))->trigger();
             ASSERT_NE(finestraAperta<Anteprima>(), nullptr);
             finestraAperta<Anteprima>()->close();
         }},
    };
    QWidget* const caselle[] = {f->Text5[1], f->Text5[6], f->Text8, f->Combo1};
    for (const Via& v : vie)
        for (QWidget* casella : caselle) {
            attiva();
            casella->setFocus();
            QWidget* const prima = QApplication::focusWidget();
            ASSERT_TRUE(prima && (prima == casella || casella->isAncestorOf(prima))) << v.nome;
            f->datiModificati = 0;
            v.apriEChiudi();
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return f->isActiveWindow() && f->isEnabled(); }, 5000))
                << v.nome;
            EXPECT_EQ(QApplication::focusWidget(), prima) << v.nome;
            // Coming back is no focus move of the user's: the list marks nothing changed.
            EXPECT_EQ(f->datiModificati, 0) << v.nome;
        }
}

TEST(Form1CorniceAvvio, StartUpSetsTheHourglassAndTheDefaultBeforeAndAfterNuovo) {
    RegistroPuntatore registro;
    FinestraDiProva prova;
    prova.avvia();
    EXPECT_EQ(registro.cambi, (std::vector<int>{clessidra, predefinito, clessidra, predefinito}));
}

INSTANTIATE_TEST_SUITE_P(DueBuild, Form1Cornice,
                         ::testing::Values(Profilo::Quorvane2, Profilo::Quorvane1), nomeBuild);

} // namespace
