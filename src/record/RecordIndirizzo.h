// Where one record of the configuration lives in the device, as read from Quorvane.ini.
#pragma once

#include <string>
#include <vector>

struct RecordIndirizzo {
    std::string indirizzo;  // exactly 3 characters, left-aligned, blank-filled
    std::string numeroByte; // exactly 2 characters, left-aligned, blank-filled

    // Stores a field at its fixed width: a longer text is cut, a shorter one filled with blanks.
    static std::string aLarghezza(const std::string& testo, std::size_t larghezza);

    // The decimal values the device link uses; a field without leading digits counts as 0.
    int valoreIndirizzo() const;
    int valoreNumeroByte() const;
};

// Entries 1 to numeroRecord; entry 0 exists and is never used.
using TabellaIndirizzi = std::vector<RecordIndirizzo>;

inline constexpr int recordDispositivo = 51;
