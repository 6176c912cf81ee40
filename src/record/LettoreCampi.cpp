// Field reader of sequential text files.
#include "record/LettoreCampi.h"

namespace {

constexpr std::string_view spazi = " \t";
constexpr std::string_view delimitatori = ",\r\n";
constexpr std::string_view spaziEFineRiga = " \t\r\n";

} // namespace

LettoreCampi::LettoreCampi(std::string_view contenuto) : testo(contenuto) {
    SaltaSpaziEFineRiga();
}

bool LettoreCampi::LeggiCampo(std::string& campo) {
    if (FineFile()) return false;
    if (testo[posizione] == '"') {
        const std::size_t inizio = posizione + 1;
        const std::size_t chiusura = testo.find('"', inizio);
        if (chiusura == std::string_view::npos) {
            campo = testo.substr(inizio);
            posizione = testo.size();
            return true;
        }
        campo = testo.substr(inizio, chiusura - inizio);
        SaltaDelimitatore(testo.find_first_of(delimitatori, chiusura + 1));
        return true;
    }
    const std::size_t fine = testo.find_first_of(delimitatori, posizione);
    std::string_view valore = testo.substr(posizione, fine - posizione);
    valore = valore.substr(0, valore.find_last_not_of(spazi) + 1);
    campo = valore;
    SaltaDelimitatore(fine);
    return true;
}

// The delimiter at fine (or the end of the text) closes the field just read. Whatever blanks and
// line ends follow belong to no field, so skipping them now makes FineFile() exact.
void LettoreCampi::SaltaDelimitatore(std::size_t fine) {
    posizione = fine == std::string_view::npos ? testo.size() : fine + 1;
    SaltaSpaziEFineRiga();
}

void LettoreCampi::SaltaSpaziEFineRiga() {
    const std::size_t primo = testo.find_first_not_of(spaziEFineRiga, posizione);
    posizione = primo == std::string_view::npos ? testo.size() : primo;
}
