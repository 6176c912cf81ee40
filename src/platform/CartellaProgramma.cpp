/*
 * Asks Qt for the folder, so a QCoreApplication must exist first.
 */
#include "platform/CartellaProgramma.h"

#include <QCoreApplication>

namespace CartellaProgramma {
QString percorso() {
    return QCoreApplication::applicationDirPath();
}
} // namespace CartellaProgramma
