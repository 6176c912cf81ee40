/*
 * Emits Click from both paths, because setChecked does not emit clicked.
 */
#include "platform/PulsanteOpzione.h"

PulsanteOpzione::PulsanteOpzione(const QString& testo, QWidget* parent)
    : QRadioButton(testo, parent) {
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (isChecked()) emit Click();
    });
}

void PulsanteOpzione::impostaValore(bool acceso) {
    setChecked(acceso);
    // Repeats even if the button was already on.
    if (acceso) emit Click();
}
