// The Qt side of the seams: message boxes by style code, the screen pointer, the file dialog.
#include "platform/FinestraFile.h"
#include "platform/MessageBox.h"
#include "platform/PuntatoreMouse.h"

#include <QApplication>
#include <QCursor>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs azione on the modal window once it shows.
void quandoAppare(std::function<void(QWidget*)> azione) {
    // Must be called before the call that opens the window, because that call blocks in its own
    // event loop and only a timer can act inside it. The timer has no parent and outlives this
    // function; it frees itself once a window is found.
    auto* controllo = new QTimer;
    QObject::connect(controllo, &QTimer::timeout, [controllo, azione] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            // Stopped before azione runs, since azione may enter another event loop, as the
            // refused name below does, and the timer would then fire a second time. deleteLater is
            // needed because the timer is still emitting its signal.
            controllo->stop();
            controllo->deleteLater();
            azione(w);
        }
    });
    controllo->start(10);
}

} // namespace

TEST(FinestraMessaggiQt, ButtonsIconAndAnswerByStyle) {
    struct Caso {
        int stile;
        QMessageBox::StandardButtons pulsanti;
        QMessageBox::Icon icona;
        QMessageBox::StandardButton premuto;
        int risposta;
    };
    // A style is the sum of an icon code and a button code: 19 is 16 (critical) plus 3 (Yes, No,
    // Cancel), and 36 is 32 (question) plus 4 (Yes, No). It appears twice with 19 to show that the
    // answer follows the button pressed, not the style.
    const Caso casi[] = {
        {0, QMessageBox::Ok, QMessageBox::NoIcon, QMessageBox::Ok, Risposta::ok},
        {16, QMessageBox::Ok, QMessageBox::Critical, QMessageBox::Ok, Risposta::ok},
        {48, QMessageBox::Ok, QMessageBox::Warning, QMessageBox::Ok, Risposta::ok},
        {64, QMessageBox::Ok, QMessageBox::Information, QMessageBox::Ok, Risposta::ok},
        {19, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Critical,
         QMessageBox::Cancel, Risposta::annulla},
        {19, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Critical,
         QMessageBox::No, Risposta::no},
        {36, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, QMessageBox::Yes,
         Risposta::si},
    };
    FinestraMessaggiQt messaggi;
    for (const Caso& c : casi) {
        QMessageBox::StandardButtons visti;
        QMessageBox::Icon icona = QMessageBox::NoIcon;
        QString titolo, testo;
        // Runs inside the MsgBox call below, so the locals captured by reference are still alive.
        // Everything is copied out before the click, which ends the box.
        quandoAppare([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            visti = box->standardButtons();
            icona = box->icon();
            titolo = box->windowTitle();
            testo = box->text();
            box->button(c.premuto)->click();
        });
        EXPECT_EQ(messaggi.MsgBox(QStringLiteral("Testo ?"), c.stile, QStringLiteral("Titolo")),
                  c.risposta)
            << c.stile;
        EXPECT_EQ(visti, c.pulsanti) << c.stile;
        EXPECT_EQ(icona, c.icona) << c.stile;
        EXPECT_EQ(titolo, QStringLiteral("Titolo"));
        EXPECT_EQ(testo, QStringLiteral("Testo ?"));
    }
}

TEST(PuntatoreMouse, OneSettingForAllWindows) {
    PuntatoreMouse::imposta(PuntatoreMouse::clessidra);
    PuntatoreMouse::imposta(PuntatoreMouse::clessidra);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // One call restores it, however often the hourglass was set.
    PuntatoreMouse::imposta(PuntatoreMouse::predefinito);
    // Qt keeps override cursors on a stack and returns null only when it is empty, so a second
    // hourglass pushed by the repeated call would still show here.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(PuntatoreMouse::valore(), PuntatoreMouse::predefinito);
}

TEST(FinestraFileQt, DialogsAreSetUpFromTheSettings) {
    QTemporaryDir cartella;
    CommonDialog d;
    // Both dialogs get the same flags. The file-must-exist flag leads to ExistingFile for opening
    // only; saving still expects AnyFile, so that a new name can be typed.
    d.Flags =
        FlagFile::confermaSovrascrittura | FlagFile::percorsoEsistente | FlagFile::fileEsistente;
    d.InitDir = cartella.path();
    // Caption and pattern are separated by a bar. The dialog's list is expected to join them as
    // the caption followed by (*.prg), while the selected filter reads back as the caption alone.
    d.Filter = QStringLiteral("File di Programmazione (.prg)|*.prg");
    d.FilterIndex = 1;
    FinestraFileQt file;

    for (bool salva : {false, true}) {
        // Only the save pass sets an extension, so the suffix check also shows that the open
        // dialog gets none. The value "prg" stays in d for the refused name after the loop.
        d.DefaultExt = salva ? QStringLiteral("prg") : QString();
        QFileDialog::FileMode modo{};
        QFileDialog::AcceptMode accettazione{};
        QString suffisso, filtro;
        QStringList filtri;
        QStringList cartelle;
        // The dialog's state is read while it is open, then it is rejected, which is what makes
        // ShowOpen or ShowSave return false.
        quandoAppare([&](QWidget* w) {
            auto* dialogo = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(dialogo, nullptr);
            modo = dialogo->fileMode();
            accettazione = dialogo->acceptMode();
            suffisso = dialogo->defaultSuffix();
            filtro = dialogo->selectedNameFilter();
            filtri = dialogo->nameFilters();
            cartelle << dialogo->directory().absolutePath();
            dialogo->reject();
        });
        const bool scelto = salva ? file.ShowSave(d) : file.ShowOpen(d);
        EXPECT_FALSE(scelto) << "cancel is reported";
        EXPECT_EQ(modo, salva ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        EXPECT_EQ(accettazione, salva ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        EXPECT_EQ(suffisso, d.DefaultExt);
        // The filter's caption shows no pattern of its own.
        EXPECT_EQ(filtro, QStringLiteral("File di Programmazione (.prg)"));
        EXPECT_EQ(filtri, QStringList{QStringLiteral("File di Programmazione (.prg) (*.prg)")});
        EXPECT_EQ(cartelle, QStringList{QDir(cartella.path()).absolutePath()});
    }

    // A name in a folder that does not exist is refused; the dialog stays open.
    bool ancoraAperto = false;
    quandoAppare([&](QWidget* w) {
        auto* dialogo = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialogo, nullptr);
        dialogo->selectFile(cartella.filePath(QStringLiteral("manca/nuovo.prg")));
        // Armed before accept, which blocks in the warning's own event loop until something
        // dismisses it. The timer can fire only once that loop runs, and by then the warning is
        // the active modal window.
        quandoAppare([](QWidget* avviso) { static_cast<QDialog*>(avviso)->reject(); });
        // accept is protected in QFileDialog, so it is invoked by name. The direct connection
        // makes it run to its end here, so the next line sees its outcome.
        QMetaObject::invokeMethod(dialogo, "accept", Qt::DirectConnection);
        // Read before the reject below, which hides the dialog in any case. ShowSave returns false
        // either way, so only this flag tells a refused name from a closed dialog.
        ancoraAperto = dialogo->isVisible();
        dialogo->reject();
    });
    EXPECT_FALSE(file.ShowSave(d));
    EXPECT_TRUE(ancoraAperto);
}
