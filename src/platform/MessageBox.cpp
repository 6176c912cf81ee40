#include "platform/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

int FinestraMessaggiQt::MsgBox(const QString& testo, int stile, const QString& titolo) {
    // A box parented to a disabled window would be disabled too and could never be closed.
    QWidget* finestra = QApplication::activeWindow();
    // On the heap: a parent closed while the box shows takes the box with it.
    QPointer<QMessageBox> scatola =
        new QMessageBox(finestra && finestra->isEnabled() ? finestra : nullptr);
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
