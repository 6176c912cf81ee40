#include "platform/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

namespace {

// How many owners stand behind a window.
int profondita(const QWindow* finestra) {
    int n = 0;
    for (const QWindow* w = finestra->transientParent(); w; w = w->transientParent())
        ++n;
    return n;
}

// The window a box stands over: the active one; with none active, or a disabled one (the
// program in the background, a window just restored before the activation has come back, the
// main window under the window that holds it disabled), the program's
// window that takes input and stands in front, the one deepest in its chain of owners. Never
// a disabled window: a box parented to it would be disabled too and could never be closed.
QWidget* proprietaria() {
    QWidget* attiva = QApplication::activeWindow();
    if (attiva && attiva->isEnabled()) return attiva;
    QWidget* scelta = nullptr;
    int profonditaScelta = -1;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType tipo = w->windowType();
        if (!w->isVisible() || !w->isEnabled() || w->isMinimized() || !w->windowHandle() ||
            (tipo != Qt::Window && tipo != Qt::Dialog))
            continue;
        const int p = profondita(w->windowHandle());
        if (p > profonditaScelta) {
            scelta = w;
            profonditaScelta = p;
        }
    }
    return scelta;
}

} // namespace

int FinestraMessaggiQt::MsgBox(const QString& testo, int stile, const QString& titolo) {
    // On the heap: a parent closed while the box shows takes the box with it.
    QPointer<QMessageBox> scatola = new QMessageBox(proprietaria());
    QMessageBox& box = *scatola;
    box.setWindowTitle(titolo);
    box.setText(testo);
    switch (stile & 0x70) {
    case Stile::critico:
        box.setIcon(QMessageBox::Critical);
        break;
    case Stile::domanda:
        box.setIcon(QMessageBox::Question);
        break;
    case Stile::esclamazione:
        box.setIcon(QMessageBox::Warning);
        break;
    case Stile::informazione:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    switch (stile & 7) {
    case Stile::siNoAnnulla:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case Stile::siNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        break;
    default:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    const int esito = box.exec();
    if (!scatola) // gone with its parent: taken as the box's escape
        return (stile & 7) == Stile::siNoAnnulla ? Risposta::annulla
               : (stile & 7) == Stile::siNo      ? Risposta::no
                                                 : Risposta::ok;
    delete scatola;
    switch (esito) {
    case QMessageBox::Yes:
        return Risposta::si;
    case QMessageBox::No:
        return Risposta::no;
    case QMessageBox::Cancel:
        return Risposta::annulla;
    default:
        return Risposta::ok;
    }
}
