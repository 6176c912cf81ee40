// Fuzz target of the programming-file codec: any file read, written and read again gives the
// same configuration in exactly 1276 bytes; any configuration is written in 1276 bytes and read
// back as its parts cut to their slots.
#include "fuzz/IngressoFuzz.h"

#include "record/FileProgrammazione.h"

#include <cstdint>

namespace {

// A part as the reader gives it back: cut to its slot and before its first fill byte.
std::string NelloSlot(const std::string& t, std::size_t larghezza) {
    const std::string s = t.substr(0, larghezza);
    return s.substr(0, s.find(carattereRiempimento));
}

// What the writer stores of each part: the reader's view of it.
DatiProgrammazione Riletta(DatiProgrammazione d) {
    for (auto [t, w] : {std::pair{&d.cognomeNome, 40},
                        {&d.ragioneSociale, 30},
                        {&d.indirizzoUtente, 40},
                        {&d.localita, 20},
                        {&d.cap, 5},
                        {&d.telefono, 20},
                        {&d.note, 300},
                        {&d.numeroCentroServizi, 15},
                        {&d.codicePeriferica, 4},
                        {&d.messaggioAperto, 16},
                        {&d.messaggioChiuso, 16},
                        {&d.messaggioBatteria, 16},
                        {&d.codiceInterrogazione, 6},
                        {&d.messaggioDatiUtente, 100}})
        *t = NelloSlot(*t, static_cast<std::size_t>(w));
    for (auto& m : d.messaggioIngresso)
        m = NelloSlot(m, 16);
    for (auto& n : d.numeri)
        n.numero = NelloSlot(n.numero, 16);
    for (std::size_t u = 0; u < numeroUscite; ++u) {
        d.codiceAttivazione[u] = NelloSlot(d.codiceAttivazione[u], 6);
        d.codiceDisattivazione[u] = NelloSlot(d.codiceDisattivazione[u], 6);
        d.messaggioAttivazione[u] = NelloSlot(d.messaggioAttivazione[u], 16);
        d.messaggioDisattivazione[u] = NelloSlot(d.messaggioDisattivazione[u], 16);
    }
    return d;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    const std::string_view byte(reinterpret_cast<const char*>(dati), dimensione);

    // The input as a file on disk.
    const DatiProgrammazione letta = LeggiProgrammazione(byte);
    const std::string scritto = ScriviProgrammazione(letta);
    VERIFICA(scritto.size() == lunghezzaFileProgrammazione);
    VERIFICA(LeggiProgrammazione(scritto) == letta);
    // A whole file comes back byte for byte, but for its type digits and its fill: whatever
    // follows a fill byte in a slot, or stands in a type slot, is no part of the configuration.
    const std::string_view intero = byte.substr(0, lunghezzaFileProgrammazione);
    constexpr std::size_t tipi = 970, dopoTipi = 994;
    if (intero.size() == lunghezzaFileProgrammazione &&
        intero.find(carattereRiempimento) == intero.npos) {
        VERIFICA(scritto.substr(0, tipi) == intero.substr(0, tipi));
        VERIFICA(scritto.substr(dopoTipi) == intero.substr(dopoTipi));
    }

    // The input as the parts of a configuration, of any length.
    LettoreIngresso in(byte);
    const DatiProgrammazione configurazione = LeggiConfigurazione(in);
    const std::string file = ScriviProgrammazione(configurazione);
    VERIFICA(file.size() == lunghezzaFileProgrammazione);
    VERIFICA(LeggiProgrammazione(file) == Riletta(configurazione));
    return 0;
}
