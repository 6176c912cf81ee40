/*
 * Cuts or blank-fills fields to a fixed width, and reads their leading digits as a number on
 * request.
 */
#include "record/RecordIndirizzo.h"

namespace {

int valoreDecimale(const std::string& campo) {
    std::size_t i = 0;
    while (i < campo.size() && campo[i] == ' ')
        ++i;
    int valore = 0;
    // The first non-digit ends the number, so "7  " gives 7 and an all-blank field 0.
    for (; i < campo.size() && campo[i] >= '0' && campo[i] <= '9'; ++i)
        valore = valore * 10 + (campo[i] - '0');
    return valore;
}

} // namespace

std::string RecordIndirizzo::aLarghezza(const std::string& testo, std::size_t larghezza) {
    std::string campo = testo.substr(0, larghezza);
    campo.resize(larghezza, ' ');
    return campo;
}

int RecordIndirizzo::valoreIndirizzo() const {
    return valoreDecimale(indirizzo);
}

int RecordIndirizzo::valoreNumeroByte() const {
    return valoreDecimale(numeroByte);
}
