// Programming-file codec: the field layout shared by the writer and the reader.
#include "record/FileProgrammazione.h"

#include "record/CodiceTipo.h"

namespace {

// Walks the file's fields in file order, giving each text with its slot width in the file and
// each number type. One walk serves the writer (const dati) and the reader, so the two cannot
// disagree on the layout.
template <typename Dati, typename Testo, typename Tipo>
void PercorriCampi(Dati& dati, Testo testo, Tipo tipo) {
    // The order and widths below are the file format: changing either makes existing files read
    // wrongly. The widths must add up to lunghezzaFileProgrammazione: 474 bytes up to
    // codicePeriferica, 112 of messages, 384 of numbers, 24 type digits, 48 of codes, 128 of
    // replies, then 6 and 100, which makes 1276.
    testo(dati.cognomeNome, 40);
    testo(dati.ragioneSociale, 30);
    testo(dati.indirizzoUtente, 40);
    testo(dati.localita, 20);
    testo(dati.cap, 5);
    testo(dati.telefono, 20);
    testo(dati.note, 300);
    testo(dati.numeroCentroServizi, 15);
    testo(dati.codicePeriferica, 4);
    for (auto& messaggio : dati.messaggioIngresso)
        testo(messaggio, 16);
    testo(dati.messaggioAperto, 16);
    testo(dati.messaggioChiuso, 16);
    testo(dati.messaggioBatteria, 16);
    // The slot is wider than the 13 characters of Larghezza::numero; the width here is the file's,
    // not the box's.
    for (auto& numero : dati.numeri)
        testo(numero.numero, 16);
    // The digits follow all 24 numbers instead of sitting beside them: number k has its digit at
    // position 971 + k, counted from 1.
    for (auto& numero : dati.numeri)
        tipo(numero.tipo);
    for (auto& codice : dati.codiceAttivazione)
        testo(codice, 6);
    for (auto& codice : dati.codiceDisattivazione)
        testo(codice, 6);
    for (auto& messaggio : dati.messaggioAttivazione)
        testo(messaggio, 16);
    for (auto& messaggio : dati.messaggioDisattivazione)
        testo(messaggio, 16);
    testo(dati.codiceInterrogazione, 6);
    testo(dati.messaggioDatiUtente, 100);
}

std::string CifraTipo(TipoNumero tipo) {
    return std::string(1, static_cast<char>('0' + CodiceTipo(tipo)));
}

// An empty text, from a file that ends early, has no digit to convert and so is CENTRO.
TipoNumero TipoDaCifra(const std::string& cifra) {
    return cifra.size() == 1 ? TipoDaCodice(cifra[0] - '0') : TipoNumero::CENTRO;
}

} // namespace

std::string ConvertiStringa(std::string_view str, int Lmax) {
    std::string risultato(str);
    // Lmax is tested for sign before the cast, since a negative value would become a huge size.
    if (Lmax > 0 && risultato.size() < static_cast<std::size_t>(Lmax))
        risultato.resize(static_cast<std::size_t>(Lmax), carattereRiempimento);
    return risultato;
}

std::string RecuperaStringa(std::string_view str, int inizio, int Lunghezza) {
    // inizio is checked from below first, so the cast and the later subtraction cannot wrap round.
    if (inizio < 1 || Lunghezza <= 0 || static_cast<std::size_t>(inizio) > str.size()) return {};
    std::string_view slot =
        str.substr(static_cast<std::size_t>(inizio) - 1, static_cast<std::size_t>(Lunghezza));
    // Without a fill byte find gives npos and the whole slot is kept.
    return std::string(slot.substr(0, slot.find(carattereRiempimento)));
}

std::string ScriviProgrammazione(const DatiProgrammazione& dati) {
    std::string file;
    file.reserve(lunghezzaFileProgrammazione);
    // ConvertiStringa never shortens, so the cut to the slot must come first; a longer text would
    // shift every field after it.
    PercorriCampi(
        dati,
        [&file](const std::string& testo, int larghezza) {
            file += ConvertiStringa(
                std::string_view(testo).substr(0, static_cast<std::size_t>(larghezza)), larghezza);
        },
        [&file](TipoNumero tipo) { file += ConvertiStringa(CifraTipo(tipo), 1); });
    return file;
}

DatiProgrammazione LeggiProgrammazione(std::string_view contenuto) {
    const std::string_view file = contenuto.substr(0, lunghezzaFileProgrammazione);
    DatiProgrammazione dati;
    int posizione = 1;
    // posizione advances by the slot's width, not by the length of the text recovered, so short
    // texts and a truncated file keep later fields at their proper places.
    PercorriCampi(
        dati,
        [&](std::string& testo, int larghezza) {
            testo = RecuperaStringa(file, posizione, larghezza);
            posizione += larghezza;
        },
        [&](TipoNumero& tipo) {
            tipo = TipoDaCifra(RecuperaStringa(file, posizione, 1));
            posizione += 1;
        });
    return dati;
}
