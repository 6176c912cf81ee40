// Start-up's reading of Quorvane.ini.
#include "record/Avvio.h"

#include "record/LettoreCampi.h"

#include <utility>

namespace {

constexpr std::size_t larghezzaIndirizzo = 3;
constexpr std::size_t larghezzaNumeroByte = 2;

// Reads at least one field, even at the end of the file, so that campo keeps what it held
// when nothing is left; start-up then sees the previous field and fails.
bool CercaIntestazione(LettoreCampi& lettore, std::string& campo, const std::string& intestazione) {
    do {
        lettore.LeggiCampo(campo);
    } while (campo != intestazione && !lettore.FineFile());
    // Compared once more because the loop also ends at the end of the file, where the last field
    // may or may not be the header.
    return campo == intestazione;
}

} // namespace

RisultatoAvvio LeggiFileInizializzazione(const std::optional<std::string>& contenuto) {
    RisultatoAvvio avvio;
    // esito still holds its default, FileNonAperto.
    if (!contenuto) return avvio;
    LettoreCampi lettore(*contenuto);
    std::string campo;

    if (!CercaIntestazione(lettore, campo, "[Indirizzi]")) {
        avvio.esito = EsitoAvvio::SenzaIndirizzi;
        return avvio;
    }

    // A pair counts once begun. If the file ends right after the 51st address, numeroRecord is
    // already 51, so the result is SenzaCentroServizi rather than IndirizziIncompleti.
    while (!lettore.FineFile() && avvio.numeroRecord != recordDispositivo) {
        ++avvio.numeroRecord;
        // The table starts with its unused entry 0, so the new entry's index equals numeroRecord.
        // Both fields get their fixed width first, so a failed read still leaves them at that
        // width.
        RecordIndirizzo& voce = avvio.tabellaIndirizzi.emplace_back(
            RecordIndirizzo{RecordIndirizzo::aLarghezza("", larghezzaIndirizzo),
                            RecordIndirizzo::aLarghezza("", larghezzaNumeroByte)});
        std::string valore;
        if (lettore.LeggiCampo(valore))
            voce.indirizzo = RecordIndirizzo::aLarghezza(valore, larghezzaIndirizzo);
        if (lettore.LeggiCampo(valore))
            voce.numeroByte = RecordIndirizzo::aLarghezza(valore, larghezzaNumeroByte);
    }
    if (avvio.numeroRecord != recordDispositivo) {
        avvio.esito = EsitoAvvio::IndirizziIncompleti;
        return avvio;
    }

    if (!CercaIntestazione(lettore, campo, "[Centro Servizi]")) {
        avvio.esito = EsitoAvvio::SenzaCentroServizi;
        return avvio;
    }

    // A read that yields no field adds nothing, so the list can stay empty, which the final test
    // turns into a failure.
    while (!lettore.FineFile()) {
        std::string numero;
        if (lettore.LeggiCampo(numero)) avvio.centriServizi.push_back(std::move(numero));
    }
    avvio.esito =
        avvio.centriServizi.empty() ? EsitoAvvio::NessunCentroServizi : EsitoAvvio::Riuscito;
    return avvio;
}
