// Building, checking and sending the packets of the serial protocol.
#include "link/Pacchetti.h"

#include "link/ImmagineDispositivo.h"

#include <algorithm>

namespace {

// Starting at index 1 leaves the packet's letter out of the check code.
int xorDa(const std::string& bytes, std::size_t inizio) {
    int ck = 0;
    for (std::size_t i = inizio; i < bytes.size(); ++i)
        ck ^= static_cast<unsigned char>(bytes[i]);
    return ck;
}

// The n data bytes of a record. In a number record the last byte is the type byte and
// must stay the n-th byte, so only the digits before it give way to the fill or the cut.
std::string campoDati(const std::string& record, std::size_t n, bool conTipo) {
    // Without this return, n - 1 below would wrap round, since n is unsigned.
    if (n == 0) return {};
    if (!conTipo || record.empty()) {
        // The cut comes first, then resize pads: "AB" with n = 4 becomes 41 42 FF FF.
        std::string campo = record.substr(0, n);
        campo.resize(n, ImmagineDispositivo::riempimento);
        return campo;
    }
    // With n = 17, twelve digits and a type byte become the digits, four 0xFF and the type byte.
    std::string campo = record.substr(0, std::min(record.size() - 1, n - 1));
    campo.resize(n - 1, ImmagineDispositivo::riempimento);
    return campo + record.back();
}

} // namespace

int CalcolaCK(const std::string& Pacchetto) {
    return Pacchetto.size() < 2 ? 0 : xorDa(Pacchetto, 1);
}

// The check code cancels the XOR it was made from. Fewer than 2 bytes also give true, so
// ElaboraPacchetto tests the length first.
bool VerificaCK(const std::string& Pacchetto) {
    return xorDa(Pacchetto, 1) == 0;
}

// The count is read as unsigned, so counts from 0x80 up stay positive and a packet can reach 257
// bytes.
bool PacchettoTotale(const std::string& Pacchetto) {
    if (Pacchetto.size() < 2) return false;
    return Pacchetto.size() ==
           static_cast<std::size_t>(static_cast<unsigned char>(Pacchetto[1])) + 2;
}

std::string CostruisciPacchetto(char lettera, const TabellaIndirizzi& tabellaIndirizzi,
                                const DatiPeriferica& datiPeriferica, int r) {
    const RecordIndirizzo& voce = tabellaIndirizzi[static_cast<std::size_t>(r)];
    const int A = voce.valoreIndirizzo();
    const int n = voce.valoreNumeroByte();
    // A read request carries no type byte to keep in place, so its record is filled or cut as
    // plain bytes.
    const bool conTipo = lettera == Pacchetti::scrittura && ImmagineDispositivo::recordNumero(r);

    std::string pacchetto;
    pacchetto.reserve(static_cast<std::size_t>(n) + 5);
    pacchetto += lettera;
    // The count covers two address bytes, the data and the check code: n = 16 gives 19, in a
    // packet of 21 bytes. It fits one byte only up to n = 252.
    pacchetto += static_cast<char>(n + 3);
    pacchetto += static_cast<char>(A / 256);
    pacchetto += static_cast<char>(A % 256);
    pacchetto += campoDati(datiPeriferica[static_cast<std::size_t>(r)], static_cast<std::size_t>(n),
                           conTipo);
    // Must come last, as it covers all bytes appended so far except the letter.
    pacchetto += static_cast<char>(CalcolaCK(pacchetto));
    return pacchetto;
}

void InviaPPacchetto(PortaTrasferimento& porta, const TabellaIndirizzi& tabellaIndirizzi,
                     const DatiPeriferica& datiPeriferica, int count_) {
    porta.Output(
        CostruisciPacchetto(Pacchetti::scrittura, tabellaIndirizzi, datiPeriferica, count_));
}

void InviaLPacchetto(PortaTrasferimento& porta, const TabellaIndirizzi& tabellaIndirizzi,
                     const DatiPeriferica& datiPeriferica, int count_) {
    porta.Output(CostruisciPacchetto(Pacchetti::lettura, tabellaIndirizzi, datiPeriferica, count_));
}
