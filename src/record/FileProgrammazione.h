// Programming-file codec: a configuration to and from the 1276 bytes of a ".prg" file.
#pragma once

#include "record/DatiProgrammazione.h"

#include <cstddef>
#include <string>
#include <string_view>

// The file is exactly this many bytes, with no line end after them. The window code reads at
// most this many bytes from disk: anything after them is never part of the configuration.
inline constexpr std::size_t lunghezzaFileProgrammazione = 1276;

// Pads every text to its slot in the file; a byte of this value ends a text when it is read.
inline constexpr char carattereRiempimento = static_cast<char>(0x80);

// str followed by fill bytes up to Lmax characters; a text of Lmax or more comes back unchanged,
// never shortened.
std::string ConvertiStringa(std::string_view str, int Lmax);

// The Lunghezza characters of str from position inizio (counted from 1), fewer where str ends
// sooner, and cut before the first fill byte. A slot that begins before position 1, or past the
// end of str, gives the empty text. Blanks are kept.
std::string RecuperaStringa(std::string_view str, int inizio, int Lunghezza);

// The file's bytes for dati. Every text is cut to its slot before it is padded, so the result is
// always lunghezzaFileProgrammazione bytes, whatever length the texts (the service-centre number
// included) have. Bytes are stored as they are: 0x81 to 0xFF and line breaks come back unchanged.
std::string ScriviProgrammazione(const DatiProgrammazione& dati);

// The configuration held by a file's bytes. Only the first lunghezzaFileProgrammazione bytes
// count. Fields past the end of a shorter file come back empty and their numbers CENTRO; a type
// digit other than "0", "1" or "2" (the empty text included) is CENTRO too. The service-centre
// number is returned as the file holds it, possibly empty: choosing the matching list item is the
// window's job.
DatiProgrammazione LeggiProgrammazione(std::string_view contenuto);
