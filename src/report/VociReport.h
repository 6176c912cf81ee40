// The report's item list: every text of the two pages, the cell it shows and its order.
#pragma once

#include <array>
#include <span>

enum class TipoVoce {
    etichettaPagina, // "Pag.1 di 2"
    titolo,          // centred on the page
    regola,          // horizontal rule
    campo,           // a label followed directly by its cell
    intestazione,    // a fixed text alone
    cellaSola,       // a cell alone
};

// Which x of the page's layout an item stands at; items sharing a line keep their own x
// whatever the length of the item to their left.
enum class Colonna {
    sinistra,
    cap,      // beside "Località: "
    risposta, // beside each activation and deactivation code
};

struct VoceReport {
    TipoVoce tipo;
    const char* testo; // Windows-1252; empty for a rule or a cell alone
    int cella = -1;    // the datiStampa cell shown after the text, or -1
    Colonna colonna = Colonna::sinistra;
};

// Items 1 onwards of each page, in drawing order (the printer's empty text that begins a page
// belongs to the printer's layout).
inline constexpr std::size_t numeroVociPagina1 = 33;
inline constexpr std::size_t numeroVociPagina2 = 38;

const std::array<VoceReport, numeroVociPagina1>& vociPagina1();
const std::array<VoceReport, numeroVociPagina2>& vociPagina2();
std::span<const VoceReport> vociPagina(int pagina);

inline constexpr const char* titoloReport = "- QUORVANE SMS - Report di programmazione -";
