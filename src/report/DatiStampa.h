// The report snapshot: the 58 texts that the printed report and both preview views show.
#pragma once

#include "record/DatiProgrammazione.h"
#include "record/Profilo.h"

#include <array>
#include <string>

inline constexpr int numeroCelle = 58;

// Windows-1252 texts, already shaped for the report; see SpoolDati for the cell map.
using DatiStampa = std::array<std::string, numeroCelle>;

// Where the user-data message is split into two report lines: 45 characters, 50 in Quorvane1.
int larghezzaDivisione(Profilo profilo);

// Cells 0-5 the customer's data, 6-7 the user-data message split at the rightmost blank within
// `divisione` characters, 8-14 the input messages, 15-38 the numbers (k -> 15 + k) filled to 13
// and typed, 39-54 codes and replies (Text1(u) -> 39 + 2u, Text2(u) -> 40 + 2u), 55 the query
// code, 56 the service centre, 57 the device code. The notes are never shown.
DatiStampa SpoolDati(const DatiProgrammazione& dati, int divisione);
