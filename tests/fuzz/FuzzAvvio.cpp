// Fuzz target of the initialisation file: the field reader takes any bytes in bounded work, and
// start-up either starts well (51 records, at least one service-centre number) or fails with
// one of its fatal results, never anything in between.
#include "fuzz/IngressoFuzz.h"

#include "record/Avvio.h"
#include "record/LettoreCampi.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    const std::string contenuto(reinterpret_cast<const char*>(dati), dimensione);

    // Every field is read in bounded work, then the end stays the end.
    LettoreCampi lettore(contenuto);
    std::size_t campi = 0, byteCampi = 0;
    std::string campo;
    while (!lettore.FineFile()) {
        VERIFICA(lettore.LeggiCampo(campo));
        VERIFICA(++campi <= dimensione);
        byteCampi += campo.size();
        VERIFICA(byteCampi <= dimensione);
    }
    const std::string ultimo = campo;
    VERIFICA(!lettore.LeggiCampo(campo));
    VERIFICA(campo == ultimo);

    const RisultatoAvvio avvio = LeggiFileInizializzazione(contenuto);
    if (avvio.riuscito()) {
        VERIFICA(avvio.numeroRecord == recordDispositivo);
        VERIFICA(avvio.tabellaIndirizzi.size() == recordDispositivo + 1u);
        for (std::size_t r = 1; r < avvio.tabellaIndirizzi.size(); ++r) {
            const RecordIndirizzo& voce = avvio.tabellaIndirizzi[r];
            VERIFICA(voce.indirizzo.size() == 3 && voce.numeroByte.size() == 2);
            VERIFICA(voce.valoreIndirizzo() >= 0 && voce.valoreIndirizzo() <= 999);
            VERIFICA(voce.valoreNumeroByte() >= 0 && voce.valoreNumeroByte() <= 99);
        }
        VERIFICA(!avvio.centriServizi.empty());
        VERIFICA(avvio.centriServizi.size() <= campi);
    } else {
        VERIFICA(avvio.esito == EsitoAvvio::SenzaIndirizzi ||
                 avvio.esito == EsitoAvvio::IndirizziIncompleti ||
                 avvio.esito == EsitoAvvio::SenzaCentroServizi ||
                 avvio.esito == EsitoAvvio::NessunCentroServizi);
        VERIFICA(avvio.centriServizi.empty());
    }
    return 0;
}
