// The progress window of a transfer: the status line, the gauge and "Annulla".
#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class SSPanel;

class statoFrm : public QWidget {
    Q_OBJECT
public:
    // principale is the main window, enabled again when this window unloads; annulla is what
    // "Annulla" asks of the transfer.
    statoFrm(QWidget* principale, std::function<void()> annulla);
    ~statoFrm() override;

    // Centres the window on the screen and restores the default pointer.
    void Form_Load();
    // Unloads the window: Form_Unload runs once, and the window goes.
    void scarica();
    bool scaricato() const { return inScarico; }

    // Label1 sized to its text, centred where the label was laid out.
    void scriviStato(const QString& testo);

    SSPanel* SSPanel1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;

protected:
    // The window has no control box: only the transfer closes it.
    void closeEvent(QCloseEvent* evento) override;

private:
    void Command1_Click();
    void Form_Unload();

    QWidget* principale;
    std::function<void()> annulla;
    bool inScarico = false;
};
