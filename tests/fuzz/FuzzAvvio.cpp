// Fuzz target of the initialisation file: the field reader takes any bytes in bounded work, and
// start-up either starts well (51 records, at least one service-centre number) or fails with
// one of its fatal results, never anything in between; a well-formed file built from the input
// (any fields around the sections, any line ends) starts with exactly its table and numbers.
#include "fuzz/IngressoFuzz.h"

#include "record/Avvio.h"
#include "record/LettoreCampi.h"

#include <cstdint>
#include <vector>

namespace {

// A field that is neither header: letters, digits and blanks inside, never quoted.
std::string CampoQualsiasi(LettoreIngresso& in) {
    static constexpr std::string_view lettere = "abcdefghijklmnopqrstuvwxyz0123456789;= ";
    std::string campo;
    for (int n = in.intero(12); n > 0; --n)
        campo += lettere[static_cast<std::size_t>(in.intero(static_cast<int>(lettere.size()) - 1))];
    return campo;
}

struct FileBenFatto {
    std::string testo;
    TabellaIndirizzi tabella = TabellaIndirizzi(1);
    std::vector<std::string> centri;
};

FileBenFatto CostruisciFile(LettoreIngresso& in) {
    static constexpr std::string_view separatori[] = {",", "\r\n", "\n", "\r", ", ", "\r\n\r\n"};
    FileBenFatto f;
    const auto campo = [&](const std::string& t) {
        f.testo += t;
        f.testo += separatori[static_cast<std::size_t>(in.intero(std::size(separatori) - 1))];
    };
    const auto campi = [&] {
        for (int n = in.intero(3); n > 0; --n)
            campo(CampoQualsiasi(in));
    };
    campi();
    campo("[Indirizzi]");
    for (int r = 1; r <= recordDispositivo; ++r) {
        const std::string indirizzo = std::to_string(in.intero(999));
        const std::string numeroByte = std::to_string(in.intero(99));
        campo(std::string(static_cast<std::size_t>(in.intero(2)), ' ') + indirizzo);
        campo(numeroByte);
        f.tabella.push_back({RecordIndirizzo::aLarghezza(indirizzo, 3),
                             RecordIndirizzo::aLarghezza(numeroByte, 2)});
    }
    campi();
    campo("[Centro Servizi]");
    for (int n = 1 + in.intero(4); n > 0; --n) {
        std::string numero = "+";
        for (int cifre = in.intero(14); cifre > 0; --cifre)
            numero += static_cast<char>('0' + in.intero(9));
        f.centri.push_back(numero);
        campo('"' + numero + '"');
    }
    return f;
}

} // namespace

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

    LettoreIngresso in(contenuto);
    const FileBenFatto file = CostruisciFile(in);
    const RisultatoAvvio buono = LeggiFileInizializzazione(file.testo);
    VERIFICA(buono.riuscito());
    VERIFICA(buono.numeroRecord == recordDispositivo);
    for (std::size_t r = 1; r < file.tabella.size(); ++r) {
        VERIFICA(buono.tabellaIndirizzi[r].indirizzo == file.tabella[r].indirizzo);
        VERIFICA(buono.tabellaIndirizzi[r].numeroByte == file.tabella[r].numeroByte);
    }
    VERIFICA(buono.centriServizi == file.centri);
    return 0;
}
