// The one drawing routine of the report, shared by the printer and both preview views.
#include "report/DisegnoReport.h"

namespace {

// nessuno is only the starting value in DisegnaPagina: ruoloDi never returns it, so the first
// entry of a page always sets its font.
enum class Ruolo { nessuno, etichettaPagina, titolo, corpo };

Ruolo ruoloDi(TipoVoce tipo) {
    switch (tipo) {
    case TipoVoce::etichettaPagina:
        return Ruolo::etichettaPagina;
    case TipoVoce::titolo:
        return Ruolo::titolo;
    // Rules fall here too, which gives them the line thickness that impostaRuolo sets for corpo.
    default:
        return Ruolo::corpo;
    }
}

// Bold and italic are always set with the size, so no role inherits the title's style.
void impostaRuolo(SuperficieReport& s, const Impaginazione& imp, Ruolo ruolo) {
    const bool titolo = ruolo == Ruolo::titolo;
    s.corsivo(titolo);
    s.grassetto(titolo);
    switch (ruolo) {
    case Ruolo::etichettaPagina:
        s.dimensioneFont(imp.punti.etichettaPagina);
        break;
    case Ruolo::titolo:
        s.dimensioneFont(imp.punti.titolo);
        break;
    default:
        s.dimensioneFont(imp.punti.corpo);
        s.spessoreLinea(imp.spessoreLinea);
        break;
    }
}

double xDi(const Impaginazione& imp, Colonna colonna) {
    switch (colonna) {
    case Colonna::cap:
        return imp.xCap;
    case Colonna::risposta:
        return imp.xRisposta;
    default:
        return imp.xSinistra;
    }
}

} // namespace

void DisegnaPagina(SuperficieReport& s, const Impaginazione& imp, int pagina,
                   const DatiStampa& dati) {
    // Drawn before the entries, with a size of its own; the first entry then sets its role's size
    // again.
    if (imp.testoVuoto) {
        s.corsivo(false);
        s.dimensioneFont(imp.testoVuoto->punti[pagina == 1 ? 0 : 1]);
        s.testo(imp.testoVuoto->x, imp.testoVuoto->y, {});
    }
    const std::span<const VoceReport> voci = vociPagina(pagina);
    // Runs parallel to voci: y[i] is the height of voci[i], so it needs at least as many values as
    // there are entries.
    const std::span<const double> y = imp.y(pagina);
    Ruolo corrente = Ruolo::nessuno;
    for (std::size_t i = 0; i < voci.size(); ++i) {
        const VoceReport& v = voci[i];
        const Ruolo ruolo = ruoloDi(v.tipo);
        // The font changes only where the role does, and before the entry is drawn, since centring
        // a title measures it in the current font.
        if (ruolo != corrente) {
            impostaRuolo(s, imp, ruolo);
            corrente = ruolo;
        }
        switch (v.tipo) {
        case TipoVoce::etichettaPagina:
            s.testo(imp.xEtichettaPagina, y[i], v.testo);
            break;
        case TipoVoce::titolo:
            // Measured in its own font on this very surface, and used unrounded.
            s.testo((s.larghezzaScala() - s.larghezzaTesto(v.testo)) / 2, y[i], v.testo);
            break;
        case TipoVoce::regola:
            s.linea(imp.xSinistra, y[i], imp.xFineRegola, y[i]);
            break;
        default: {
            std::string testo = v.testo;
            // A negative cella means a fixed label alone. Otherwise the cell, 0 to 57, is joined
            // to the label and both are drawn as one string from the column's x.
            if (v.cella >= 0) testo += dati[std::size_t(v.cella)];
            s.testo(xDi(imp, v.colonna), y[i], testo);
            break;
        }
        }
    }
}

// False when the printer does not start, with nothing drawn; otherwise the result is that of
// fineDocumento. Page 2 relies on no style left by page 1, because each DisegnaPagina call starts
// again from nessuno.
bool StampaReport(StampanteReport& stampante, const DatiStampa& dati) {
    if (!stampante.inizia(qualitaMedia)) return false;
    DisegnaPagina(stampante, impaginazioneStampante(), 1, dati);
    stampante.nuovaPagina();
    DisegnaPagina(stampante, impaginazioneStampante(), 2, dati);
    return stampante.fineDocumento();
}
