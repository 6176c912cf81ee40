// Fuzz target of the device image over any address table: zeroing for a read, decoding what a
// read brought back, and the packets built from the records.
#include "fuzz/IngressoFuzz.h"

#include "link/ImmagineDispositivo.h"
#include "link/Pacchetti.h"
#include "record/CodiceTipo.h"

#include <algorithm>
#include <cstdint>

namespace {

// The longest data field a complete answer can carry: a count byte of 255 less the address
// and the check code.
constexpr int datiRispostaMassimi = 252;

bool senzaRiempimento(const std::string& t) {
    return t.find(ImmagineDispositivo::riempimento) == std::string::npos;
}

void VerificaPacchetto(char lettera, const TabellaIndirizzi& tabella, const DatiPeriferica& p,
                       int r) {
    const std::string pacchetto = CostruisciPacchetto(lettera, tabella, p, r);
    const int n = tabella[static_cast<std::size_t>(r)].valoreNumeroByte();
    const int A = tabella[static_cast<std::size_t>(r)].valoreIndirizzo();
    VERIFICA(pacchetto.size() == static_cast<std::size_t>(n) + 5);
    VERIFICA(pacchetto[0] == lettera);
    VERIFICA(static_cast<unsigned char>(pacchetto[1]) == n + 3);
    VERIFICA(static_cast<unsigned char>(pacchetto[2]) == A / 256);
    VERIFICA(static_cast<unsigned char>(pacchetto[3]) == A % 256);
    VERIFICA(PacchettoTotale(pacchetto) && VerificaCK(pacchetto));
    const std::string& record = p[static_cast<std::size_t>(r)];
    const std::string campo = pacchetto.substr(4, static_cast<std::size_t>(n));
    const bool conTipo = lettera == Pacchetti::scrittura && ImmagineDispositivo::recordNumero(r) &&
                         !record.empty() && n > 0;
    // The data are the record's first bytes and then fill; a number keeps its type byte last.
    const std::size_t cifre = conTipo ? static_cast<std::size_t>(n) - 1 : campo.size();
    const std::size_t presi = std::min(cifre, record.size() - (conTipo ? 1 : 0));
    VERIFICA(campo.compare(0, presi, record, 0, presi) == 0);
    VERIFICA(campo.substr(presi, cifre - presi) ==
             std::string(cifre - presi, ImmagineDispositivo::riempimento));
    if (conTipo) VERIFICA(campo.size() == cifre + 1 && campo.back() == record.back());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    LettoreIngresso in(std::string_view(reinterpret_cast<const char*>(dati), dimensione));

    // A table of any size and any fields, as start-up stores them at their widths.
    TabellaIndirizzi tabella(1);
    for (int voci = in.intero(60); voci > 0; --voci) {
        const std::string indirizzo = in.testo(5);
        const std::string numeroByte = in.testo(4);
        tabella.push_back({RecordIndirizzo::aLarghezza(indirizzo, 3),
                           RecordIndirizzo::aLarghezza(numeroByte, 2)});
    }
    const int numeroRecord = in.intero(70);
    const int ultimo =
        std::min({numeroRecord, recordDispositivo, static_cast<int>(tabella.size()) - 1});

    DatiPeriferica p = ImmagineDispositivo::AzzeraPerLettura(tabella, numeroRecord);
    VERIFICA(p[0].empty());
    for (int r = 1; r <= recordDispositivo; ++r)
        VERIFICA(p[static_cast<std::size_t>(r)] ==
                 (r <= ultimo
                      ? std::string(static_cast<std::size_t>(
                                        tabella[static_cast<std::size_t>(r)].valoreNumeroByte()),
                                    '\0')
                      : std::string()));

    // Records as a read stores them: whatever data the answers carried.
    for (int r = 1; r <= recordDispositivo; ++r)
        if (!in.finito()) p[static_cast<std::size_t>(r)] = in.testo(datiRispostaMassimi);

    const DatiProgrammazione d = ImmagineDispositivo::DecodificaLettura(p);
    VERIFICA(d.cognomeNome.empty() && d.note.empty());
    VERIFICA(d.numeroCentroServizi.size() >= 1 && d.numeroCentroServizi[0] == '+');
    VERIFICA(senzaRiempimento(d.numeroCentroServizi) && senzaRiempimento(d.codicePeriferica));
    VERIFICA(senzaRiempimento(d.messaggioDatiUtente) && senzaRiempimento(d.codiceInterrogazione));
    for (std::size_t i = 0; i < 7; ++i)
        VERIFICA(senzaRiempimento(d.messaggio(i)));
    for (std::size_t j = 0; j < 8; ++j)
        VERIFICA(senzaRiempimento(d.codice(j)) && senzaRiempimento(d.risposta(j)));
    for (int k = 0; k < numeroNumeri; ++k) {
        const std::string& x =
            p[static_cast<std::size_t>(ImmagineDispositivo::primoRecordNumero + k)];
        const NumeroTelefono& n = d.numeri[static_cast<std::size_t>(k)];
        VERIFICA(n.numero.size() <= 16 && senzaRiempimento(n.numero));
        VERIFICA(n.numero.size() < std::max<std::size_t>(x.size(), 1));
        VERIFICA(n.tipo == (x.empty() ? TipoNumero::CENTRO
                                      : TipoDaCodice(static_cast<unsigned char>(x.back()))));
    }
    // Written back, the decoded configuration decodes to itself.
    VERIFICA(ImmagineDispositivo::DecodificaLettura(ImmagineDispositivo::RiempiPerScrittura(d)) ==
             d);

    for (int r = 1; r <= ultimo; ++r) {
        VerificaPacchetto(Pacchetti::scrittura, tabella, p, r);
        VerificaPacchetto(Pacchetti::lettura, tabella, p, r);
    }
    return 0;
}
