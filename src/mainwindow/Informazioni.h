// The about box "Informazioni": the program's name and version, two pictures and "OK".
#pragma once

#include "record/Profilo.h"

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class Informazioni : public QDialog {
    Q_OBJECT
public:
    // Modal over principale; each opening makes a new one.
    Informazioni(Profilo profilo, QWidget* principale);

    // Centres the window on principale's screen and restores the default pointer.
    void Form_Load();

    // The six lines as the label shows them.
    static QString testoInformazioni();

    QPushButton* Command1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Label1 = nullptr;
    QFrame* Line1 = nullptr;
    QLabel* Image1 = nullptr;

protected:
    void changeEvent(QEvent* evento) override;
    // Escape is no cancel key here: "OK" is neither the default nor the cancel button.
    void keyPressEvent(QKeyEvent* evento) override;
    // Every way out ("OK", the close button) passes through here.
    void done(int risultato) override;

private:
    void Form_Activate();
    void scriviTesto();
    void Form_Unload();

    Profilo profilo;
    QWidget* principale;
};
