// A configuration with every part of the device filled, each at its box's width, and all four
// number types, so that a record that lands in the wrong place shows.
#pragma once

#include "record/DatiProgrammazione.h"

#include <string>

inline DatiProgrammazione ConfigurazioneDiProva() {
    DatiProgrammazione d;
    d.cognomeNome = "ROSSI MARIO";
    d.ragioneSociale = "ROSSI SRL";
    d.indirizzoUtente = "VIA ROMA 1";
    d.localita = "MILANO";
    d.cap = "20100";
    d.telefono = "02123456";
    d.note = "solo in negozio";
    d.codicePeriferica = "0427";
    d.numeroCentroServizi = "+393359609600";
    d.messaggioDatiUtente = std::string("Allarme casa Rossi, via Roma 1 - chiamare il 112 ") +
                            "subito, poi avvisare i vicini.."; // 80 characters
    for (int i = 0; i < 4; ++i)
        d.messaggioIngresso[i] = "Ingresso " + std::to_string(i + 1) + " open";
    d.messaggioAperto = "Porta aperta";
    d.messaggioChiuso = "Porta chiusa";
    d.messaggioBatteria = "Batteria scarica"; // 16 characters
    for (int k = 0; k < numeroNumeri; ++k) {
        // From 1 digit up to the box's 13, so short and full numbers both travel.
        std::string numero = "3471234567890";
        d.numeri[k] = {numero.substr(0, 1 + k % 13), static_cast<TipoNumero>(k % 4)};
    }
    for (int u = 0; u < numeroUscite; ++u) {
        d.codiceAttivazione[u] = "ON" + std::to_string(u + 1) + "ABC";
        d.messaggioAttivazione[u] = "Uscita " + std::to_string(u + 1) + " attiva";
        d.codiceDisattivazione[u] = "OFF" + std::to_string(u + 1);
        d.messaggioDisattivazione[u] = "Uscita " + std::to_string(u + 1) + " spenta";
    }
    d.codiceInterrogazione = "STATO";
    return d;
}
