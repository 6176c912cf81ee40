// The port dialog "Configurazione Parametri": chooses COM1 to COM4 and tries the port at once.
#pragma once

#include "record/Profilo.h"

#include <QWidget>
#include <array>

class FinestraMessaggi;
class MSComm;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QTabWidget;
struct PortaSistema;

class Configurazione : public QWidget {
    Q_OBJECT
public:
    // principale is the main window, enabled again when the dialog unloads.
    Configurazione(QWidget* principale, MSComm& MSComm1, Profilo profilo,
                   FinestraMessaggi& messaggi);
    ~Configurazione() override;

    // Places the dialog for the build, preselects the current port, restores the pointer.
    void Form_Load();
    // 0 "Annulla", 1 "Ok".
    void Command1_Click(int Index);

    // The tool tip of a port: the device it opens, with what the system tells of it, or that
    // nothing is connected there.
    static QString descrizionePorta(const PortaSistema& porta);
    // The message for a device the user may not open; gruppo is the group whose members could
    // open it (empty when none).
    static QString testoAccessoNegato(const QString& dispositivo, const QString& gruppo);

    QTabWidget* SSTab1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 4> Option1{}; // port i + 1
    std::array<QPushButton*, 2> Command1{};

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void Form_Unload();
    QString messaggioErrore(int errore) const;

    QWidget* principale;
    MSComm& MSComm1;
    Profilo profilo;
    FinestraMessaggi& messaggi;
};
