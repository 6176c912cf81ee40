// Start-up's reading of Quorvane.ini into the device address table and the service-centre list.
#pragma once

#include "record/RecordIndirizzo.h"

#include <optional>
#include <string>
#include <vector>

// The initialisation file in the program's folder.
inline constexpr const char* nomeFileInizializzazione = "Quorvane.ini";

// How start-up ended. Every case but Riuscito is fatal and gives the same message to the user;
// the cases are told apart only so that the counting rules can be checked.
enum class EsitoAvvio {
    Riuscito,
    FileNonAperto,       // the caller could not open the file
    SenzaIndirizzi,      // no field "[Indirizzi]"
    IndirizziIncompleti, // the file ends before 51 address pairs have begun
    SenzaCentroServizi,  // no field "[Centro Servizi]" after the pairs
    NessunCentroServizi, // nothing after "[Centro Servizi]"
};

struct RisultatoAvvio {
    EsitoAvvio esito = EsitoAvvio::FileNonAperto;
    // Indexes 0 to numeroRecord, entry 0 unused; each field stored at its fixed width.
    TabellaIndirizzi tabellaIndirizzi = TabellaIndirizzi(1);
    int numeroRecord = 0;
    // In file order, duplicates kept, each as its field's text.
    std::vector<std::string> centriServizi;

    bool riuscito() const { return esito == EsitoAvvio::Riuscito; }
};

// Reads the initialisation file's bytes; std::nullopt stands for a file that could not be opened.
// The file holds, in this order: any fields up to the field "[Indirizzi]"; 51 pairs of a device
// address and a byte count; any fields up to the field "[Centro Servizi]"; the service-centre
// numbers to the end. Headers match whole fields, case-sensitively. The pairs are counted by
// position, with the end of the file tested before each pair only, so a header or a number can be
// taken as an address or a byte count. A service-centre item is kept as read, even when it is
// longer than the 15 characters its slot in a programming file holds.
RisultatoAvvio LeggiFileInizializzazione(const std::optional<std::string>& contenuto);
