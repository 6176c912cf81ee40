// A raw pseudo-terminal from openpty, the device's end read without blocking.
#include "support/PseudoTerminale.h"

#include <QFile>
#include <array>
#include <climits>
#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

PseudoTerminale::PseudoTerminale() {
    // Raw from the start: an echo would send the device's own bytes back to it before the
    // program has set the line up.
    termios crudo{};
    cfmakeraw(&crudo);
    std::array<char, PATH_MAX> percorso{};
    if (::openpty(&master, &slave, percorso.data(), &crudo, nullptr) != 0) {
        master = slave = -1;
        return;
    }
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    nome = QFile::decodeName(percorso.data());
}

PseudoTerminale::~PseudoTerminale() {
    chiudi();
}

void PseudoTerminale::scrivi(const std::string& bytes) {
    std::size_t scritti = 0;
    while (master >= 0 && scritti < bytes.size()) {
        const ssize_t n = ::write(master, bytes.data() + scritti, bytes.size() - scritti);
        if (n <= 0) return;
        scritti += std::size_t(n);
    }
}

std::string PseudoTerminale::leggi() {
    std::string letti;
    std::array<char, 512> blocco{};
    while (master >= 0) {
        const ssize_t n = ::read(master, blocco.data(), blocco.size());
        if (n <= 0) break;
        letti.append(blocco.data(), std::size_t(n));
    }
    return letti;
}

int PseudoTerminale::inAttesa() const {
    int n = 0;
    if (slave < 0 || ::ioctl(slave, FIONREAD, &n) != 0) return 0;
    return n;
}

termios PseudoTerminale::impostazioni() const {
    termios t{};
    if (slave >= 0) ::tcgetattr(slave, &t);
    return t;
}

void PseudoTerminale::chiudi() {
    if (master >= 0) ::close(master);
    if (slave >= 0) ::close(slave);
    master = slave = -1;
}
