// The program's windows under a real window manager (openbox on an X server of their own, see
// con_gestore.sh), in the build that fits the screen: the main window and the preview restore to
// their design geometry; every secondary window belongs to its owner, so minimising it minimises
// the owner too; a transfer or a print that ends meanwhile brings the windows back before its
// message, which stands over its owner; the activation of a disabled owner goes to the window
// that holds it; frames stand where the layout puts them.
#include "link/CollegamentoPeriferica.h"
#include "link/Configurazione.h"
#include "link/statoFrm.h"
#include "mainwindow/Informazioni.h"
#include "platform/CasellaTesto.h"
#include "platform/MessageBox.h"
#include "report/Anteprima.h"
#include "report/ComandiStampa.h"
#include "report/statoStampa.h"
#include "support/FinestraDiProva.h"
#include "support/FinestreAperte.h"
#include "support/PseudoTerminale.h"

#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

constexpr int attesa = 10000; // for the window manager, and for a transfer to give up

// A tool of the X display (wmctrl, xdotool, xprop) on a window; its output.
QString esegui(const QString& programma, QStringList argomenti) {
    QProcess p;
    p.start(programma, argomenti);
    if (!p.waitForFinished(attesa)) ADD_FAILURE() << programma.toStdString() << " hung";
    return QString::fromUtf8(p.readAllStandardOutput());
}
QString id(const QWidget* w) {
    return QStringLiteral("0x") + QString::number(quintptr(w->winId()), 16);
}
void minimizza(const QWidget* w) {
    esegui(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), id(w)});
}
// What the window manager does for Alt+Tab to the window, or a click on it.
void attivaDalGestore(const QWidget* w) {
    esegui(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-a"), id(w)});
}
void ripristinaDalGestore(const QWidget* w) {
    esegui(QStringLiteral("wmctrl"),
           {QStringLiteral("-i"), QStringLiteral("-r"), id(w), QStringLiteral("-b"),
            QStringLiteral("remove,maximized_vert,maximized_horz")});
}
// The owner the window manager is told of.
QString proprietarioX(const QWidget* w) {
    const QString r = esegui(QStringLiteral("xprop"),
                             {QStringLiteral("-id"), id(w), QStringLiteral("WM_TRANSIENT_FOR")});
    const qsizetype i = r.indexOf(QStringLiteral("# "));
    return i < 0 ? QString() : r.mid(i + 2).trimmed();
}
bool incorniciata(const QWidget* w) {
    return w->windowHandle() && !w->windowHandle()->frameMargins().isNull();
}
bool centrata(const QWidget* w) {
    const QRect s = w->screen()->geometry();
    const QRect f = w->frameGeometry();
    return incorniciata(w) &&
           f.topLeft() == QPoint((s.width() - f.width()) / 2, (s.height() - f.height()) / 2);
}
QPoint twips(int x, int y) {
    return {(x + 7) / 15, (y + 7) / 15};
}

class FinestreGestore : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
        quorvane1 = QGuiApplication::primaryScreen()->geometry().width() < 800;
        ASSERT_TRUE(linea.aperto());
        qputenv("QUORVANE_COM1", QFile::encodeName(linea.percorso()));
        prova =
            std::make_unique<FinestraDiProva>(quorvane1 ? Profilo::Quorvane1 : Profilo::Quorvane2);
        f = &prova->avvia();
        f->servizi.messaggi = &messaggi; // the real boxes
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return f->isActiveWindow() && incorniciata(f) &&
                       f->frameGeometry() == f->screen()->availableGeometry();
            },
            attesa))
            << "maximised by the window manager";
    }
    void TearDown() override { qunsetenv("QUORVANE_COM1"); }

    // Checks the box the end of a transfer or a print shows: over owner, on the screen with
    // its owners, the keyboard its; then presses OK.
    std::unique_ptr<QTimer> alMessaggio(std::function<QWidget*()> owner, bool& visto) {
        return alComparire<QMessageBox>([this, owner, &visto](QMessageBox* box) {
            visto = true;
            EXPECT_EQ(box->parentWidget(), owner());
            EXPECT_FALSE(f->isMinimized()) << "the main window came back first";
            if (owner()) {
                EXPECT_FALSE(owner()->isMinimized());
            }
            EXPECT_TRUE(QTest::qWaitFor([box] { return box->isActiveWindow(); }, attesa));
            // Alt+Tab to the main window: the box keeps the keyboard.
            attivaDalGestore(f);
            esegui(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
            EXPECT_TRUE(QTest::qWaitFor([box] { return !box->isVisible(); }, attesa))
                << "Enter reached the box";
            if (box->isVisible()) box->button(QMessageBox::Ok)->click();
        });
    }

    bool quorvane1 = false;
    PseudoTerminale linea; // a device that never answers
    FinestraMessaggiQt messaggi;
    std::unique_ptr<FinestraDiProva> prova;
    Form1* f = nullptr;
};

TEST_F(FinestreGestore, RestoredTheMainWindowHasItsDesignSizeAndPlace) {
    ripristinaDalGestore(f);
    const QPoint posto = quorvane1 ? twips(60, 3030) : twips(1020, 2745);
    const QSize interno = quorvane1 ? QSize(632, 335) : QSize(632, 378);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return !f->isMaximized() && f->frameGeometry().topLeft() == posto &&
                   f->size() == interno;
        },
        attesa))
        << f->frameGeometry().x() << "," << f->frameGeometry().y() << " " << f->width() << "x"
        << f->height();
    EXPECT_GE(f->frameGeometry().top(), 0) << "the title bar on the screen";
}

TEST_F(FinestreGestore, ThePreviewIsMinimisedRestoredAndActivatedWithTheMainWindow) {
    f->Command1[8]->click();
    Anteprima* a = f->stampa->anteprima();
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return a->isActiveWindow() && incorniciata(a); }, attesa));
    EXPECT_EQ(proprietarioX(a), id(f));

    minimizza(a);
    ASSERT_TRUE(QTest::qWaitFor([&] { return a->isMinimized() && f->isMinimized(); }, attesa))
        << "minimised together";
    // Back to the main window, as Alt+Tab or the task bar does: both come back, and the keys
    // go to the preview.
    attivaDalGestore(f);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !a->isMinimized() && !f->isMinimized() && a->isActiveWindow(); }, attesa));
    EXPECT_TRUE(f->isMaximized()) << "as it was";

    // Restored, the preview has its design place and inner size.
    ripristinaDalGestore(a);
    const QPoint posto = quorvane1 ? twips(1305, 2010) : twips(1365, 2370);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return !a->isMaximized() && a->frameGeometry().topLeft() == posto &&
                   a->size() == QSize(612, 396);
        },
        attesa))
        << a->frameGeometry().x() << "," << a->frameGeometry().y() << " " << a->width() << "x"
        << a->height();

    QPointer<Anteprima> guardia(a);
    esegui(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")});
    EXPECT_TRUE(QTest::qWaitFor([&] { return guardia.isNull(); }, attesa)) << "Esc closed it";
    EXPECT_TRUE(QTest::qWaitFor([&] { return f->isEnabled() && f->isActiveWindow(); }, attesa));
}

TEST_F(FinestreGestore, APrintFromThePreviewEndingMinimisedBringsThePreviewBackBeforeItsMessage) {
    f->Command1[8]->click();
    Anteprima* a = f->stampa->anteprima();
    ASSERT_TRUE(QTest::qWaitFor([&] { return a->isActiveWindow(); }, attesa));
    bool visto = false;
    const auto messaggio = alMessaggio([a] { return a; }, visto);
    a->Command1[5]->click(); // no printer: the print fails
    statoStampa* s = f->stampa->finestraStampa();
    ASSERT_NE(s, nullptr);
    s->Timer1->stop(); // the print waits until the windows are minimised
    EXPECT_EQ(s->windowHandle()->transientParent(), a->windowHandle()) << "the preview's";
    EXPECT_EQ(proprietarioX(s), id(a));
    // Settled (placed and active) before it is minimised: an activation still on its way
    // would bring it back at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return centrata(s) && s->isActiveWindow(); }, attesa));
    minimizza(s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return a->isMinimized() && f->isMinimized(); }, attesa))
        << "minimised together";
    s->Timer1->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return visto; }, attesa)) << "the printing error";
    EXPECT_TRUE(QTest::qWaitFor([&] { return a->isActiveWindow(); }, attesa));
    EXPECT_FALSE(f->isEnabled());
    a->close();
}

// The print goes on over the main window, which the printing window now belongs to.
TEST_F(FinestreGestore, ThePreviewClosedDuringThePrintHandsThePrintingWindowToTheMainWindow) {
    f->Command1[8]->click();
    Anteprima* a = f->stampa->anteprima();
    ASSERT_TRUE(QTest::qWaitFor([&] { return a->isActiveWindow(); }, attesa));
    bool visto = false;
    const auto messaggio = alMessaggio([this] { return f; }, visto);
    a->Command1[5]->click();
    statoStampa* s = f->stampa->finestraStampa();
    ASSERT_NE(s, nullptr);
    s->Timer1->stop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return proprietarioX(s) == id(a); }, attesa));
    QPointer<Anteprima> guardia(a);
    a->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return guardia.isNull(); }, attesa));
    EXPECT_EQ(s->windowHandle()->transientParent(), f->windowHandle());
    EXPECT_TRUE(QTest::qWaitFor([&] { return proprietarioX(s) == id(f); }, attesa));
    s->Timer1->start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return visto; }, attesa)) << "the printing error";
}

TEST_F(FinestreGestore, APrintFromTheToolbarEndingMinimisedBringsTheMainWindowBack) {
    bool visto = false;
    const auto messaggio = alMessaggio([this] { return f; }, visto);
    bool centratoEMinimizzato = false;
    const auto finestra = alComparire<statoStampa>([&](statoStampa* s) {
        s->Timer1->stop(); // the print waits until the windows are minimised
        EXPECT_EQ(s->windowHandle()->transientParent(), f->windowHandle());
        centratoEMinimizzato =
            QTest::qWaitFor([&] { return centrata(s) && s->isActiveWindow(); }, attesa);
        minimizza(s);
        centratoEMinimizzato =
            centratoEMinimizzato && QTest::qWaitFor([&] { return f->isMinimized(); }, attesa);
        s->Timer1->start();
    });
    f->Command1[7]->click(); // returns once the window has gone
    EXPECT_TRUE(centratoEMinimizzato);
    ASSERT_TRUE(QTest::qWaitFor([&] { return visto; }, attesa)) << "the printing error";
    EXPECT_TRUE(f->isMaximized()) << "as it was";
    EXPECT_TRUE(QTest::qWaitFor([&] { return f->isActiveWindow(); }, attesa));
}

TEST_F(FinestreGestore, ATransferEndingMinimisedBringsItsWindowsBackBeforeItsMessage) {
    ripristinaDalGestore(f); // normal, to come back normal
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f->isMaximized(); }, attesa));
    f->Command1[1]->click(); // "Programma"; the device never answers
    statoFrm* s = f->collegamento->finestraStato();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return centrata(s) && s->isActiveWindow(); }, attesa));
    bool visto = false;
    const auto messaggio = alMessaggio([s] { return s; }, visto);
    minimizza(s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f->isMinimized(); }, attesa)) << "minimised together";
    ASSERT_TRUE(QTest::qWaitFor([&] { return visto; }, attesa)) << "the communication error";
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !f->collegamento->finestraStato() && f->isEnabled() && f->isActiveWindow(); },
        attesa));
    EXPECT_FALSE(f->isMaximized()) << "as it was";
}

// Closing the minimised window (the task bar's "Close", or the end of the session): the questions
// are asked over the window they are about.
TEST_F(FinestreGestore, TheClosingQuestionsOfAMinimisedWindowBringItBackFirst) {
    f->Text5[0]->impostaTesto("Rossi Mario");
    ASSERT_NE(f->datiModificati, 0);
    minimizza(f);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f->isMinimized(); }, attesa));
    bool vista = false;
    const auto domanda = alComparire<QMessageBox>([&](QMessageBox* box) {
        vista = true;
        EXPECT_EQ(box->text(), QStringLiteral("Salvare le modifiche apportate ?"));
        EXPECT_EQ(box->parentWidget(), f);
        EXPECT_FALSE(f->isMinimized()) << "the main window came back first";
        EXPECT_TRUE(QTest::qWaitFor([box] { return box->isActiveWindow(); }, attesa));
        box->button(QMessageBox::Cancel)->click();
    });
    esegui(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), id(f)});
    ASSERT_TRUE(QTest::qWaitFor([&] { return vista; }, attesa)) << "the save question";
    EXPECT_TRUE(f->isVisible()) << "Annulla keeps the window open";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f->isMinimized() && f->isActiveWindow(); }, attesa));
    EXPECT_TRUE(f->isMaximized()) << "as it was";
}

TEST_F(FinestreGestore, ThePortDialogStandsAtItsPlaceAndKeepsTheKeyboard) {
    f->mnuConfigurazione_Click();
    Configurazione* d = finestraAperta<Configurazione>();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return d->isActiveWindow() && incorniciata(d); }, attesa));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return quorvane1 ? centrata(d) : d->frameGeometry().topLeft() == twips(3165, 2070); },
        attesa))
        << d->frameGeometry().x() << "," << d->frameGeometry().y();
    EXPECT_EQ(proprietarioX(d), id(f));
    EXPECT_TRUE(d->Option1[0]->hasFocus()) << "the preselected port";

    // The window manager hands the activation to the main window: the dialog takes it back.
    attivaDalGestore(f);
    esegui(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("alt+Tab")});
    esegui(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Down")});
    EXPECT_TRUE(QTest::qWaitFor([&] { return d->Option1[1]->isChecked(); }, attesa))
        << "the arrow reached the dialog";
    QPointer<Configurazione> guardia(d);
    esegui(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")});
    EXPECT_TRUE(QTest::qWaitFor([&] { return guardia.isNull(); }, attesa));
    EXPECT_TRUE(f->isEnabled());
}

TEST_F(FinestreGestore, TheAboutBoxIsCentredByItsFrame) {
    for (int volta = 0; volta < 2; ++volta) {
        bool vista = false;
        const auto scatola = alComparire<Informazioni>([&](Informazioni* i) {
            vista = true;
            EXPECT_TRUE(QTest::qWaitFor([&] { return centrata(i); }, attesa))
                << i->frameGeometry().x() << "," << i->frameGeometry().y();
            EXPECT_EQ(i->windowHandle()->transientParent(), f->windowHandle());
            i->Command1->click();
        });
        f->mnuInformazioni_Click();
        EXPECT_TRUE(vista) << volta;
    }
}

} // namespace
