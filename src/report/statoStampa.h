// The printing window: "STAMPA IN CORSO..." for a second, then it prints the report as it closes.
#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QTimer;

class statoStampa : public QDialog {
    Q_OBJECT
public:
    // stampaDati prints both pages and tells whether the printer took them.
    explicit statoStampa(std::function<bool()> stampaDati, QWidget* parent = nullptr);

    // Centres the window and starts the wait; the hourglass stays on until the print is done.
    void Form_Load();

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QTimer* Timer1 = nullptr;

signals:
    // The window has gone; the report was printed or not.
    void scaricata(bool stampato);

protected:
    // The user cannot cancel a print: neither Esc nor a close request closes the window.
    void reject() override {}
    void closeEvent(QCloseEvent* evento) override;

private:
    void Timer1_Timer();
    // Prints while the window is still on screen, then restores the default pointer.
    bool Form_Unload();

    std::function<bool()> stampaDati;
};
