// Fill, zeroing and read-back of the device image.
#include "link/ImmagineDispositivo.h"

#include "record/CodiceTipo.h"

#include <algorithm>

namespace ImmagineDispositivo {

namespace {

TipoNumero tipoDaRecord(const std::string& x) {
    return x.empty() ? TipoNumero::CENTRO : TipoDaCodice(static_cast<unsigned char>(x.back()));
}

// The number field of a record of 17 bytes is its first 16; a shorter record has no room
// for a fill byte when its digits fill it, so its type byte is left out before the cut.
constexpr std::size_t campoNumero = 16;

std::string cifreDaRecord(const std::string& x) {
    if (x.size() <= campoNumero) return Taglia(x.substr(0, x.empty() ? 0 : x.size() - 1));
    return Taglia(x.substr(0, campoNumero));
}

} // namespace

DatiPeriferica RiempiPerScrittura(const DatiProgrammazione& dati) {
    DatiPeriferica p;
    p[1] = dati.messaggioDatiUtente;
    for (std::size_t i = 0; i < 7; ++i)
        p[2 + i] = dati.messaggio(i); // records 2 to 8
    for (std::size_t j = 0; j < 8; ++j) {
        p[9 + j] = dati.risposta(j); // records 9 to 16
        p[17 + j] = dati.codice(j);  // records 17 to 24
    }
    p[25] = dati.codiceInterrogazione;
    for (int k = 0; k < numeroNumeri; ++k)
        p[primoRecordNumero + k] =
            dati.numeri[k].numero + static_cast<char>(CodiceTipo(dati.numeri[k].tipo));
    // A list item without a first character leaves nothing to send.
    const std::string& centro = dati.numeroCentroServizi;
    p[recordCentroServizi] = centro.empty() ? std::string() : centro.substr(1);
    p[recordCodicePeriferica] = dati.codicePeriferica;
    return p;
}

DatiPeriferica AzzeraPerLettura(const TabellaIndirizzi& tabellaIndirizzi, int numeroRecord) {
    DatiPeriferica p;
    const int ultimo =
        std::min({numeroRecord, recordDispositivo, static_cast<int>(tabellaIndirizzi.size()) - 1});
    for (int r = 1; r <= ultimo; ++r)
        p[r] = std::string(static_cast<std::size_t>(tabellaIndirizzi[r].valoreNumeroByte()), '\0');
    return p;
}

std::string Taglia(const std::string& x) {
    return x.substr(0, x.find(riempimento));
}

DatiProgrammazione DecodificaLettura(const DatiPeriferica& p) {
    DatiProgrammazione d;
    d.messaggioDatiUtente = Taglia(p[1]);
    for (std::size_t i = 0; i < 7; ++i)
        d.messaggio(i) = Taglia(p[2 + i]);
    for (std::size_t j = 0; j < 8; ++j) {
        d.risposta(j) = Taglia(p[9 + j]);
        d.codice(j) = Taglia(p[17 + j]);
    }
    d.codiceInterrogazione = Taglia(p[25]);
    for (int k = 0; k < numeroNumeri; ++k) {
        const std::string& x = p[primoRecordNumero + k];
        d.numeri[k] = {cifreDaRecord(x), tipoDaRecord(x)};
    }
    d.numeroCentroServizi = "+" + Taglia(p[recordCentroServizi]);
    d.codicePeriferica = Taglia(p[recordCodicePeriferica]);
    return d;
}

} // namespace ImmagineDispositivo
