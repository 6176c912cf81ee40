// The script language of the transfer's fuzz target, shared with the seed generator: each
// operation is one value up to Operazione::numero - 1, followed by its arguments.
#pragma once

#include "fuzz/IngressoFuzz.h"

enum class Operazione {
    chunk,              // a length and the bytes off the line, in one receive event
    avanza,             // the clock moves on 0 to 9999 ms
    annulla,            // "Annulla", while the progress window shows it enabled
    programma,          // "Programma" (then 0: the test configuration; 1: one from the input)
    leggi,              // "Carica"
    rispostaGiusta,     // what a working device says now (then 1 spoils a check code)
    duranteMessaggio,   // the next operation runs while the next message shows
    duranteRiempimento, // the next operation runs at the next step of the gauge's fill
    portaRifiutata,     // the next open of the port fails
    eventoTardivo,      // bytes and their receive event, whatever the port's state
    dispositivo,        // the device model acts (then what it does, see Modello)
    numero
};

inline void ScriviOperazione(ScrittoreIngresso& out, Operazione op) {
    out.intero(static_cast<int>(op), static_cast<int>(Operazione::numero) - 1);
}

inline Operazione LeggiOperazione(LettoreIngresso& in) {
    return static_cast<Operazione>(in.intero(static_cast<int>(Operazione::numero) - 1));
}
