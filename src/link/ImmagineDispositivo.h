// The device image: the configuration laid out as the device's 51 records, and back.
#pragma once

#include "link/InterfacceTrasferimento.h"
#include "record/DatiProgrammazione.h"
#include "record/RecordIndirizzo.h"

#include <string>

namespace ImmagineDispositivo {

inline constexpr int primoRecordNumero = 26; // number k is record 26 + k
inline constexpr int ultimoRecordNumero = primoRecordNumero + numeroNumeri - 1;
inline constexpr int recordCentroServizi = 50;
inline constexpr int recordCodicePeriferica = 51;
// The device fills unused bytes of a field with this byte.
inline constexpr char riempimento = '\xFF';

// Records 26 to 49 carry a telephone number and end with its type byte.
constexpr bool recordNumero(int r) {
    return r >= primoRecordNumero && r <= ultimoRecordNumero;
}

// The image written to the device: every record as the controls hold it, neither padded nor
// cut (the packet builder fits it to its byte count). A number is its digits and one type
// byte; record 50 is the service-centre number without its leading "+". The user data
// (cognomeNome to note) has no record.
DatiPeriferica RiempiPerScrittura(const DatiProgrammazione& dati);

// The image a read starts from: record r is n(r) bytes 0x00 for r = 1 to numeroRecord, and
// every record the table does not describe is empty.
DatiPeriferica AzzeraPerLettura(const TabellaIndirizzi& tabellaIndirizzi, int numeroRecord);

// x up to, and not including, its first fill byte; the whole of x when it holds none.
std::string Taglia(const std::string& x);

// The device's part of the configuration as read back: the value Form1::AggiornaCampi puts
// into its controls, in the order of the records. Texts are cut at their first fill byte;
// a number takes its type from its record's last byte (0x00 to 0x02 are SMS, FAX, OPT;
// anything else, or an empty record, is CENTRO) and its digits from the first 16 bytes,
// or, in a record of 16 bytes or fewer, from every byte but the type byte, so that a
// number that fills its field never takes the type byte as a digit.
// numeroCentroServizi is "+" followed by the cut record 50, the text Combo1 is looked up by.
// The user-data members stay empty: Form1 keeps what its boxes hold. Nothing is cut to the
// boxes' widths here; the boxes' maximum lengths do that as the texts are set.
DatiProgrammazione DecodificaLettura(const DatiPeriferica& datiPeriferica);

} // namespace ImmagineDispositivo
