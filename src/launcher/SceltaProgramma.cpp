// Which build the launcher starts, and its path.
#include "launcher/SceltaProgramma.h"

namespace SceltaProgramma {

QString nomeProgramma(int larghezzaSchermo) {
    return larghezzaSchermo == 640 ? QStringLiteral("Quorvane1") : QStringLiteral("Quorvane2");
}

QString percorsoProgramma(const QString& cartella, const QString& nome) {
    qsizetype fine = cartella.size();
    while (fine > 0 && cartella[fine - 1] == u'/')
        --fine;
    return cartella.left(fine) + u'/' + nome;
}

} // namespace SceltaProgramma
