#include "platform/PuntatoreMouse.h"

#include <QApplication>
#include <QCursor>

namespace {
int corrente = PuntatoreMouse::predefinito;
std::function<void(int)> osservatoreCorrente;
} // namespace

namespace PuntatoreMouse {

void imposta(int nuovo) {
    // At most one override is ever on the stack, so one call restores whatever was set.
    if (corrente == clessidra && nuovo != clessidra)
        QApplication::restoreOverrideCursor();
    else if (corrente != clessidra && nuovo == clessidra)
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    corrente = nuovo == clessidra ? clessidra : predefinito;
    if (osservatoreCorrente) osservatoreCorrente(corrente);
}

void osserva(std::function<void(int)> osservatore) {
    osservatoreCorrente = std::move(osservatore);
}

int valore() {
    return corrente;
}

} // namespace PuntatoreMouse
