// Option button whose click notification runs for the user's click and for being set by code.
#pragma once

#include <QRadioButton>

class PulsanteOpzione : public QRadioButton {
    Q_OBJECT
public:
    explicit PulsanteOpzione(const QString& testo, QWidget* parent = nullptr);

    bool valore() const { return isChecked(); }
    // Turning a button on by code runs its click notification, as a click would.
    void impostaValore(bool acceso);

signals:
    void Click();
};
