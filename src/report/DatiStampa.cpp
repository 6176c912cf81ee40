// The report snapshot taken from the configuration.
#include "report/DatiStampa.h"

namespace {

const char* suffissoTipo(TipoNumero tipo) {
    switch (tipo) {
    case TipoNumero::SMS:
        return " (SMS)";
    case TipoNumero::FAX:
        return " (FAX)";
    case TipoNumero::OPT:
        return " (OPT)";
    default:
        return " (CENTRO)";
    }
}

// The blanks go after the digits, so that every type suffix of a page stands in one column.
std::string numeroReport(const NumeroTelefono& n) {
    std::string s = n.numero;
    if (s.size() < std::size_t(Larghezza::numero))
        s.append(std::size_t(Larghezza::numero) - s.size(), ' ');
    if (s.find_first_not_of(' ') != std::string::npos) s += suffissoTipo(n.tipo);
    return s;
}

} // namespace

int larghezzaDivisione(Profilo profilo) {
    return profilo == Profilo::Quorvane1 ? 50 : 45;
}

DatiStampa SpoolDati(const DatiProgrammazione& dati, int divisione) {
    DatiStampa d;
    d[0] = dati.cognomeNome;
    d[1] = dati.ragioneSociale;
    d[2] = dati.indirizzoUtente;
    d[3] = dati.localita;
    d[4] = dati.cap;
    d[5] = dati.telefono;

    // The first line ends with the rightmost blank within its width; without one it is cut at
    // the width. The second line is never split or cut again.
    const std::string& t = dati.messaggioDatiUtente;
    const std::size_t larghezza = std::size_t(divisione);
    std::size_t taglio = t.size();
    if (t.size() > larghezza) {
        const std::size_t blank = t.find_last_of(' ', larghezza - 1);
        taglio = blank == std::string::npos ? larghezza : blank + 1;
    }
    d[6] = t.substr(0, taglio);
    d[7] = t.substr(taglio);

    for (std::size_t i = 0; i < 4; ++i)
        d[8 + i] = dati.messaggioIngresso[i];
    d[12] = dati.messaggioAperto;
    d[13] = dati.messaggioChiuso;
    d[14] = dati.messaggioBatteria;
    for (std::size_t k = 0; k < dati.numeri.size(); ++k)
        d[15 + k] = numeroReport(dati.numeri[k]);
    for (std::size_t u = 0; u < numeroUscite; ++u) {
        d[39 + 2 * u] = dati.codiceAttivazione[u];
        d[40 + 2 * u] = dati.messaggioAttivazione[u];
        d[47 + 2 * u] = dati.codiceDisattivazione[u];
        d[48 + 2 * u] = dati.messaggioDisattivazione[u];
    }
    d[55] = dati.codiceInterrogazione;
    d[56] = dati.numeroCentroServizi;
    d[57] = dati.codicePeriferica;
    return d;
}
