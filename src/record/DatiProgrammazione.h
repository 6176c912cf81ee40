// The configuration being edited, as a plain value copied out of and back into Form1's controls.
#pragma once

#include <array>
#include <cstddef>
#include <string>

enum class TipoNumero : int {
    SMS = 0,
    FAX = 1,
    OPT = 2,
    CENTRO = 3,
};

// Texts are Windows-1252 byte strings throughout the core.
struct NumeroTelefono {
    std::string numero;
    TipoNumero tipo = TipoNumero::SMS;

    bool operator==(const NumeroTelefono&) const = default;
};

// Maximum lengths of the boxes that show each part.
namespace Larghezza {
inline constexpr int cognomeNome = 40;
inline constexpr int ragioneSociale = 30;
inline constexpr int indirizzoUtente = 40;
inline constexpr int localita = 20;
inline constexpr int cap = 5;
inline constexpr int telefono = 20;
inline constexpr int note = 300;
inline constexpr int codicePeriferica = 4;
inline constexpr int messaggioDatiUtente = 80;
inline constexpr int messaggio = 16; // every Text4 and Text2
inline constexpr int numero = 13;    // every Text3
inline constexpr int codice = 6;     // every Text1, and Text7
} // namespace Larghezza

inline constexpr int numeroNumeri = 24;
inline constexpr int numeroUscite = 4;

// Number index k: 0-19 inputs 1 to 4 (five each), 20-21 "Batteria Scarica", 22-23 "Ingresso 5".
struct DatiProgrammazione {
    // "DATI UTENTE": Text5(0..6), never sent to the device; then Text8 and Combo1.
    std::string cognomeNome;
    std::string ragioneSociale;
    std::string indirizzoUtente;
    std::string localita;
    std::string cap;
    std::string telefono;
    std::string note;
    std::string codicePeriferica;    // Text8
    std::string numeroCentroServizi; // Combo1's text, with its leading "+"

    // "INGRESSI"
    std::string messaggioDatiUtente;                 // Text6
    std::array<std::string, 4> messaggioIngresso;    // Text4(0..3)
    std::string messaggioAperto;                     // Text4(4), "Ingresso 5"
    std::string messaggioChiuso;                     // Text4(5), "Ingresso 5"
    std::string messaggioBatteria;                   // Text4(6), "Batteria Scarica"
    std::array<NumeroTelefono, numeroNumeri> numeri; // Text3(k) with Option1..4(k)

    // "USCITE", output u = 0..3
    std::array<std::string, numeroUscite> codiceAttivazione;       // Text1(u)
    std::array<std::string, numeroUscite> messaggioAttivazione;    // Text2(u)
    std::array<std::string, numeroUscite> codiceDisattivazione;    // Text1(u + 4)
    std::array<std::string, numeroUscite> messaggioDisattivazione; // Text2(u + 4)
    std::string codiceInterrogazione;                              // Text7

    // The parts as the control arrays index them: Text4(i), i = 0 to 6; Text1(j) and Text2(j),
    // j = 0 to 7, activation for outputs 0-3 then deactivation.
    std::string& messaggio(std::size_t i) {
        if (i < messaggioIngresso.size()) return messaggioIngresso[i];
        return i == 4 ? messaggioAperto : i == 5 ? messaggioChiuso : messaggioBatteria;
    }
    std::string& codice(std::size_t j) {
        return j < numeroUscite ? codiceAttivazione[j] : codiceDisattivazione[j - numeroUscite];
    }
    std::string& risposta(std::size_t j) {
        return j < numeroUscite ? messaggioAttivazione[j]
                                : messaggioDisattivazione[j - numeroUscite];
    }
    const std::string& messaggio(std::size_t i) const { return modificabile().messaggio(i); }
    const std::string& codice(std::size_t j) const { return modificabile().codice(j); }
    const std::string& risposta(std::size_t j) const { return modificabile().risposta(j); }

    bool operator==(const DatiProgrammazione&) const = default;

private:
    DatiProgrammazione& modificabile() const { return const_cast<DatiProgrammazione&>(*this); }
};
