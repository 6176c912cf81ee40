// The three small interfaces the transfer talks to: the serial port, the two timers, the windows.
#pragma once

#include "record/DatiProgrammazione.h"

#include <array>
#include <cstdint>
#include <string>

// Device records 1 to 51 as byte strings; element 0 is never used.
using DatiPeriferica = std::array<std::string, 52>;

// Error numbers of a failed open, as the serial control reports them.
namespace ErrorePorta {
inline constexpr int nessuno = 0;
inline constexpr int nonPresente = 8002;   // the device does not exist
inline constexpr int inUso = 8005;         // held by another program
inline constexpr int giaAperta = 8012;     // already open
inline constexpr int accessoNegato = 8090; // the user lacks the rights to the device
inline constexpr int altro = 8099;         // any other failure
} // namespace ErrorePorta

class PortaTrasferimento {
public:
    virtual ~PortaTrasferimento() = default;
    virtual bool PortOpen() const = 0;
    // Opens with the stored line settings; returns 0 or one of the ErrorePorta numbers.
    virtual int apri() = 0;
    virtual void chiudi() = 0;
    // Queues every byte at once and returns.
    virtual void Output(const std::string& bytes) = 0;
    virtual int InBufferCount() const = 0;
    // Every waiting byte, zero bytes included, taken out of the buffer.
    virtual std::string Input() = 0;
};

class Temporizzatore {
public:
    virtual ~Temporizzatore() = default;
    // Starting a timer, also one that runs, begins a new count of its interval from now.
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void setInterval(int millisecondi) = 0;
    virtual int interval() const = 0;
    virtual bool attivo() const = 0;
};

// Colours as &H00BBGGRR&.
namespace Colore {
inline constexpr std::uint32_t nero = 0x000000;
inline constexpr std::uint32_t bianco = 0xFFFFFF;
inline constexpr std::uint32_t rosso = 0x0000FF;
inline constexpr std::uint32_t verde = 0x008000;
} // namespace Colore

class FinestreTrasferimento {
public:
    virtual ~FinestreTrasferimento() = default;

    // The progress window statoFrm, loaded afresh and shown without being modal.
    virtual void mostraStato() = 0;
    // Unloads statoFrm; its unload handler enables the main window.
    virtual void scaricaStato() = 0;
    virtual void abilitaPrincipale(bool abilitata) = 0;
    virtual void scriviStato(const std::string& testo) = 0; // statoFrm.Label1
    virtual void disabilitaAnnulla() = 0;                   // statoFrm.Command1

    // The gauge statoFrm.SSPanel1.
    virtual void impostaColoreRiempimento(std::uint32_t colore) = 0;
    virtual int percentuale() const = 0;
    virtual void impostaPercentuale(int percentuale) = 0;
    virtual void mostraPercentuale(bool mostra) = 0;
    virtual std::uint32_t coloreTesto() const = 0;
    virtual void impostaColoreTesto(std::uint32_t colore) = 0;
    virtual std::uint32_t coloreSfondo() const = 0;

    // A modal message box; texts are UTF-8. Receive and timer events may run while it shows.
    virtual void messaggio(const std::string& testo, int stile, const std::string& titolo) = 0;
    // Lets the program's pending events run.
    virtual void lasciaEventi() = 0;

    // The configuration as the main window's controls hold it now.
    virtual DatiProgrammazione configurazione() = 0;
    // Puts the records read from the device back into the main window's controls.
    virtual void AggiornaCampi(const DatiPeriferica& datiPeriferica) = 0;
};
