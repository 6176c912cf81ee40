// Packets of the serial protocol: their layout, the check code and the two senders.
#pragma once

#include "link/InterfacceTrasferimento.h"
#include "record/RecordIndirizzo.h"

#include <string>

namespace Pacchetti {
inline constexpr char scrittura = 'S'; // also the device's answer
inline constexpr char lettura = 'L';
} // namespace Pacchetti

// Packet layout: letter, count (= n + 3), address high, address low, n data bytes, check code.
// The check code is the XOR of every byte from the count on.

// XOR of the 2nd to the last byte; 0 for fewer than 2 bytes.
int CalcolaCK(const std::string& Pacchetto);

// True when the XOR of the 2nd to the last byte, check code included, is 0.
bool VerificaCK(const std::string& Pacchetto);

// True when Pacchetto is exactly as long as its count byte says (count + 2 bytes).
bool PacchettoTotale(const std::string& Pacchetto);

// The packet for record r (1 <= r < tabellaIndirizzi.size()) with the given letter.
// The data field is always exactly n(r) bytes: the record, filled with 0xFF; in a write
// packet of a number record the type byte stays the n-th byte. A record longer than n(r)
// is cut to fit (a number loses digits, never its type byte), so the count byte always
// matches the packet's length.
std::string CostruisciPacchetto(char lettera, const TabellaIndirizzi& tabellaIndirizzi,
                                const DatiPeriferica& datiPeriferica, int r);

// Build the write ("S") or read-request ("L") packet of record count_ and hand it to the
// port in one call.
void InviaPPacchetto(PortaTrasferimento& porta, const TabellaIndirizzi& tabellaIndirizzi,
                     const DatiPeriferica& datiPeriferica, int count_);
void InviaLPacchetto(PortaTrasferimento& porta, const TabellaIndirizzi& tabellaIndirizzi,
                     const DatiPeriferica& datiPeriferica, int count_);
