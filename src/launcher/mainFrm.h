// The launcher's splash window: shows itself for 3000 ms, then starts the build that suits the
// screen.
#pragma once

#include "launcher/ServiziLauncher.h"

#include <QFrame>
#include <array>

class QLabel;
class QPushButton;
class QTimer;

class mainFrm : public QFrame {
    Q_OBJECT
public:
    explicit mainFrm(const ServiziLauncher& servizi);
    ~mainFrm() override;

    // Hourglass, centred on the screen, shown, Timer1 running.
    void Form_Load();
    // The window unloads and the build that suits the screen is started.
    void Timer1_Timer();
    // The window unloads and nothing is started.
    void Command1_Click();

    QFrame* Frame1 = nullptr;
    QTimer* Timer1 = nullptr;
    QPushButton* Command1 = nullptr;
    std::array<QLabel*, 2> Label2{};
    QLabel* Label4 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image3 = nullptr;

signals:
    // The launcher has nothing more to do; codice is its exit status.
    void terminato(int codice);

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    ServiziLauncher servizi;
    bool avviando = false;
};
