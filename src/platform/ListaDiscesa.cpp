#include "platform/ListaDiscesa.h"

#include "platform/Cp1252.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QKeyEvent>

ListaDiscesa::ListaDiscesa(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    view()->installEventFilter(this);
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

// The open list closes on Escape as soon as the key is looked up as a shortcut, and the key then
// comes to the closed list. It ends here: Escape closes the list and nothing else, where passed
// on it would press the window's cancel button.
bool ListaDiscesa::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == view() && evento->type() == QEvent::ShortcutOverride && view()->isVisible()) {
        const auto* e = static_cast<const QKeyEvent*>(evento);
        if (e->matches(QKeySequence::Cancel)) {
            chiusaDaEscape = true;
            tempoEscape = e->timestamp();
        }
    }
    return QComboBox::eventFilter(oggetto, evento);
}

void ListaDiscesa::keyPressEvent(QKeyEvent* evento) {
    const bool stessoTasto = chiusaDaEscape && evento->matches(QKeySequence::Cancel) &&
                             evento->timestamp() == tempoEscape;
    chiusaDaEscape = false;
    if (stessoTasto) {
        evento->accept();
        return;
    }
    QComboBox::keyPressEvent(evento);
}
