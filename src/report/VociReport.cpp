// The two pages' items, shared by the printer and both preview views.
#include "report/VociReport.h"

namespace {

using T = TipoVoce;

// The cell index addresses datiStampa, and the column stays at its default, the left one.
constexpr VoceReport numero(int cella) {
    return {T::campo, "Numero: ", cella};
}
// Stands in the answers' column on the line of the code listed just before it, so its x does not
// depend on how long that code is.
constexpr VoceReport risposta(int cella) {
    return {T::campo, "Risposta: ", cella, Colonna::risposta};
}

// Order matters: entry i takes its height from yPagina1[i], so an item added or moved here needs
// the same change there and in numeroVociPagina1. Too many entries do not compile, but a missing
// one leaves a last item with a null text. Input i has its five numbers from cell 15 + 5 * (i -
// 1): input 3 starts at 25.
const std::array<VoceReport, numeroVociPagina1> pagina1 = {{
    {T::etichettaPagina, "Pag.1 di 2"},
    {T::titolo, titoloReport},
    {T::regola, ""},
    {T::campo, "Cognome e Nome: ", 0},
    {T::campo, "Rag. Sociale: ", 1},
    {T::campo, "Indirizzo: ", 2},
    {T::campo, "Localit\xE0: ", 3},
    {T::campo, "CAP: ", 4, Colonna::cap},
    {T::campo, "Telefono: ", 5},
    {T::intestazione, "DATI DI PROGRAMMAZIONE"},
    {T::regola, ""},
    {T::campo, "Codice periferica: ", 57},
    {T::campo, "Num. Centro Servizi: ", 56},
    {T::campo, "Messaggio Dati Utente: ", 6},
    {T::cellaSola, "", 7},
    {T::campo, "INGRESSO 1 - Messaggio: ", 8},
    numero(15),
    numero(16),
    numero(17),
    numero(18),
    numero(19),
    {T::campo, "INGRESSO 2 - Messaggio: ", 9},
    numero(20),
    numero(21),
    numero(22),
    numero(23),
    numero(24),
    {T::campo, "INGRESSO 3 - Messaggio: ", 10},
    numero(25),
    numero(26),
    numero(27),
    numero(28),
    numero(29),
}};

// Parallel to yPagina2 in the same way. Cells do not follow the drawing order: input 5 shows 37
// and 38 before the battery's 35 and 36. Output u has its activation code in cell 39 + 2 * (u - 1)
// and its deactivation code 8 further on, each followed by its answer: output 3 uses 43, 44, 51
// and 52.
const std::array<VoceReport, numeroVociPagina2> pagina2 = {{
    {T::etichettaPagina, "Pag.2 di 2"},
    {T::titolo, titoloReport},
    {T::regola, ""},
    {T::campo, "INGRESSO 4 - Messaggio: ", 11},
    numero(30),
    numero(31),
    numero(32),
    numero(33),
    numero(34),
    {T::intestazione, "INGRESSO 5"},
    {T::campo, "Messaggio stato aperto: ", 12},
    {T::campo, "Messaggio stato chiuso: ", 13},
    numero(37),
    numero(38),
    {T::campo, "BATTERIA SCARICA - Messaggio: ", 14},
    numero(35),
    numero(36),
    {T::intestazione, "USCITA 1"},
    {T::campo, "Codice di attivazione: ", 39},
    risposta(40),
    {T::campo, "Codice di disattivazione: ", 47},
    risposta(48),
    {T::intestazione, "USCITA 2"},
    {T::campo, "Codice di attivazione: ", 41},
    risposta(42),
    {T::campo, "Codice di disattivazione: ", 49},
    risposta(50),
    {T::intestazione, "USCITA 3"},
    {T::campo, "Codice di attivazione: ", 43},
    risposta(44),
    {T::campo, "Codice di disattivazione: ", 51},
    risposta(52),
    {T::intestazione, "USCITA 4"},
    {T::campo, "Codice di attivazione: ", 45},
    risposta(46),
    {T::campo, "Codice di disattivazione: ", 53},
    risposta(54),
    {T::campo, "Codice Richiesta Stato: ", 55},
}};

} // namespace

const std::array<VoceReport, numeroVociPagina1>& vociPagina1() {
    return pagina1;
}
const std::array<VoceReport, numeroVociPagina2>& vociPagina2() {
    return pagina2;
}

// The span views a static table, so it stays valid after the call. Any number but 1 gives page 2.
std::span<const VoceReport> vociPagina(int pagina) {
    if (pagina == 1) return pagina1;
    return pagina2;
}
