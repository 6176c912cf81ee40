// The transfer's serial port on the serial control: bytes pass unchanged both ways.
#include "link/PortaMSComm.h"

#include "platform/MSComm.h"

// Wraps the serial control for the transfer, converting between std::string and QByteArray. apri
// hands the control's error number on untranslated, so both sets of numbers must agree; a mismatch
// stops the build here.
static_assert(MSComm::nessunErrore == ErrorePorta::nessuno);
static_assert(MSComm::nonPresente == ErrorePorta::nonPresente);
static_assert(MSComm::inUso == ErrorePorta::inUso);
static_assert(MSComm::giaAperta == ErrorePorta::giaAperta);
static_assert(MSComm::accessoNegato == ErrorePorta::accessoNegato);
static_assert(MSComm::altroErrore == ErrorePorta::altro);

bool PortaMSComm::PortOpen() const {
    return MSComm1.PortOpen();
}

int PortaMSComm::apri() {
    return MSComm1.apri();
}

void PortaMSComm::chiudi() {
    MSComm1.chiudi();
}

void PortaMSComm::Output(const std::string& bytes) {
    // The explicit length keeps zero bytes, such as a high address byte of 0, from ending the data
    // early.
    MSComm1.Output(QByteArray(bytes.data(), qsizetype(bytes.size())));
}

int PortaMSComm::InBufferCount() const {
    return MSComm1.InBufferCount();
}

std::string PortaMSComm::Input() {
    const QByteArray letti = MSComm1.Input();
    return std::string(letti.constData(), std::size_t(letti.size()));
}
