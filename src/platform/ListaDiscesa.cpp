#include "platform/ListaDiscesa.h"

#include "platform/Cp1252.h"

#include <QFocusEvent>

ListaDiscesa::ListaDiscesa(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
}

void ListaDiscesa::aggiungi(const std::string& voce) {
    addItem(Cp1252::aQString(voce));
}

std::string ListaDiscesa::testo() const {
    return Cp1252::daQString(currentText());
}

bool ListaDiscesa::selezionaTesto(const std::string& testo) {
    const int indice = findText(Cp1252::aQString(testo), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (indice < 0) return false;
    setCurrentIndex(indice);
    return true;
}

void ListaDiscesa::focusInEvent(QFocusEvent* evento) {
    QComboBox::focusInEvent(evento);
    const auto motivo = evento->reason();
    if (motivo != Qt::PopupFocusReason && motivo != Qt::ActiveWindowFocusReason) emit GotFocus();
}
