/*
 * Pure functions on character codes and strings; maiuscole builds on stampabili, so both drop the
 * same characters.
 */
#include "mainwindow/RegoleCampi.h"

namespace RegoleCampi {

namespace {
constexpr int backspace = 8;
}

int cifre(int codice) {
    if (codice == backspace) return codice;
    return codice < '0' || codice > '9' ? 0 : codice;
}

int stampabili(int codice) {
    if (codice == backspace) return codice;
    return codice < 32 || codice > 126 ? 0 : codice;
}

int maiuscole(int codice) {
    codice = stampabili(codice);
    if (codice >= 'a' && codice <= 'z') codice -= 32;
    return codice;
}

std::string zeriIniziali(const std::string& codice) {
    // Longer codes must leave here, as the unsigned 4 - size would wrap. "7" becomes "0007".
    if (codice.empty() || codice.size() >= 4) return codice;
    return std::string(4 - codice.size(), '0') + codice;
}

} // namespace RegoleCampi
