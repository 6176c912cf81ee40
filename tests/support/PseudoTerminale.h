// A pseudo-terminal in raw mode: the test holds the device's end, the program opens the
// other end by its path, as it would open a serial port.
#pragma once

#include <QString>
#include <string>
#include <termios.h>

class PseudoTerminale {
public:
    PseudoTerminale();
    ~PseudoTerminale();
    PseudoTerminale(const PseudoTerminale&) = delete;
    PseudoTerminale& operator=(const PseudoTerminale&) = delete;

    bool aperto() const { return master >= 0; }
    // The path the program opens.
    QString percorso() const { return nome; }
    int descrittore() const { return master; }

    void scrivi(const std::string& bytes);
    // Every byte the program has sent so far; never blocks.
    std::string leggi();
    // Bytes sent to the program and not yet taken by it.
    int inAttesa() const;
    // The line settings the program's end has now.
    termios impostazioni() const;
    // Hangs the line up, as a cable pulled out would.
    void chiudi();

private:
    int master = -1;
    // Held open so that the line stays up while the program has its end closed.
    int slave = -1;
    QString nome;
};
