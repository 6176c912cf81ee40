// Fuzz target of the report: any configuration, of any bytes and lengths, gives its 58 cells and
// both pages on the printer and the four preview pictures, every item with its own text.
#include "fuzz/IngressoFuzz.h"

#include "report/DisegnoReport.h"
#include "report/SuperficieRegistrata.h"

#include <cmath>
#include <cstdint>
#include <tuple>

namespace {

using Tipo = OperazioneRegistrata::Tipo;

void VerificaPagina(const Impaginazione& imp, double larghezza, int pagina,
                    const DatiStampa& celle) {
    SuperficieRegistrata s(larghezza);
    DisegnaPagina(s, imp, pagina, celle);
    std::size_t prima = 0;
    if (imp.testoVuoto) {
        VERIFICA(!s.operazioni.empty() && s.operazioni[0].testo.empty());
        prima = 1;
    }
    const std::span<const VoceReport> voci = vociPagina(pagina);
    VERIFICA(s.operazioni.size() == prima + voci.size());
    for (std::size_t i = 0; i < voci.size(); ++i) {
        const OperazioneRegistrata& o = s.operazioni[prima + i];
        VERIFICA(std::isfinite(o.x) && std::isfinite(o.y));
        VERIFICA(o.y == imp.y(pagina)[i]);
        if (voci[i].tipo == TipoVoce::regola) {
            VERIFICA(o.tipo == Tipo::linea);
            continue;
        }
        VERIFICA(o.tipo == Tipo::testo);
        std::string atteso = voci[i].testo;
        if (voci[i].cella >= 0) atteso += celle[static_cast<std::size_t>(voci[i].cella)];
        VERIFICA(o.testo == atteso);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    LettoreIngresso in(std::string_view(reinterpret_cast<const char*>(dati), dimensione));
    const Profilo profilo = in.intero(1) == 0 ? Profilo::Quorvane2 : Profilo::Quorvane1;
    const DatiProgrammazione d = LeggiConfigurazione(in);

    const DatiStampa celle = SpoolDati(d, larghezzaDivisione(profilo));
    // The snapshot's 58 cells are its type: a size asked at run time could never differ.
    static_assert(std::tuple_size_v<DatiStampa> == 58);
    // The user-data message is split, never lost or changed.
    VERIFICA(celle[6] + celle[7] == d.messaggioDatiUtente);
    VERIFICA(celle[6].size() <= static_cast<std::size_t>(larghezzaDivisione(profilo)));
    for (std::size_t k = 0; k < d.numeri.size(); ++k)
        VERIFICA(celle[15 + k].compare(0, d.numeri[k].numero.size(), d.numeri[k].numero) == 0 &&
                 celle[15 + k].size() >= static_cast<std::size_t>(Larghezza::numero));

    struct Superficie {
        const Impaginazione& impaginazione;
        double larghezza;
    };
    const Superficie superfici[] = {
        {impaginazioneStampante(), 203.2},
        {impaginazioneZoom(Profilo::Quorvane2), 9765},
        {impaginazioneZoom(Profilo::Quorvane1), 8470},
        {impaginazioneIntera(Profilo::Quorvane2), 5670},
        {impaginazioneIntera(Profilo::Quorvane1), 4770},
    };
    for (const Superficie& s : superfici)
        for (int pagina : {1, 2})
            VerificaPagina(s.impaginazione, s.larghezza, pagina, celle);

    SuperficieRegistrata stampante;
    VERIFICA(StampaReport(stampante, celle));
    VERIFICA(stampante.lavoriFiniti == 1);
    return 0;
}
