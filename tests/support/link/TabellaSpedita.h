// An address table laid out like the one installed with the program: record 1 of 80 bytes,
// messages of 16, codes of 6, numbers of 17, the service centre of 16, the device code of 4,
// one after the other from address 0.
#pragma once

#include "record/RecordIndirizzo.h"

#include <string>

inline int byteSpediti(int r) {
    if (r == 1) return 80;
    if (r <= 16) return 16;
    if (r <= 25) return 6;
    if (r <= 49) return 17;
    return r == 50 ? 16 : 4;
}

inline TabellaIndirizzi TabellaSpedita() {
    TabellaIndirizzi tabella{
        {RecordIndirizzo::aLarghezza("", 3), RecordIndirizzo::aLarghezza("", 2)}};
    int indirizzo = 0;
    for (int r = 1; r <= recordDispositivo; ++r) {
        tabella.push_back({RecordIndirizzo::aLarghezza(std::to_string(indirizzo), 3),
                           RecordIndirizzo::aLarghezza(std::to_string(byteSpediti(r)), 2)});
        indirizzo += byteSpediti(r);
    }
    return tabella;
}
