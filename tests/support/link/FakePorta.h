// The serial port for the core's tests: records what the PC sends and delivers chunks to the
// receive handler as the line brings them.
#pragma once

#include "link/InterfacceTrasferimento.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class FakePorta : public PortaTrasferimento {
public:
    int erroreApertura = ErrorePorta::nessuno; // what the next open returns
    int aperture = 0;
    int chiusure = 0;
    int inviiAChiusa = 0; // Output on a closed port: never right
    std::vector<std::string> inviati;
    std::function<void(const std::string&)> allInvio; // the device on the other end
    std::function<void()> OnComm;                     // the receive event

    bool PortOpen() const override { return aperta; }
    int apri() override {
        if (erroreApertura != ErrorePorta::nessuno) return erroreApertura;
        aperta = true;
        ++aperture;
        attesa.clear(); // as the real port, which clears its buffers right after the open
        return ErrorePorta::nessuno;
    }
    void chiudi() override {
        aperta = false;
        ++chiusure;
        attesa.clear();
    }
    void Output(const std::string& bytes) override {
        if (!aperta) ++inviiAChiusa;
        inviati.push_back(bytes);
        if (allInvio) allInvio(bytes);
    }
    const std::string& inAttesa() const { return attesa; }
    int InBufferCount() const override { return static_cast<int>(attesa.size()); }
    std::string Input() override { return std::exchange(attesa, {}); }

    // Bytes off the line: lost while the port is closed, else waiting and announced.
    void ricevi(const std::string& chunk) {
        if (!aperta) return;
        attesa += chunk;
        if (OnComm) OnComm();
    }
    // A late receive event with bytes still waiting, whatever the port's state.
    void eventoTardivo(const std::string& chunk) {
        attesa += chunk;
        if (OnComm) OnComm();
    }

private:
    bool aperta = false;
    std::string attesa;
};
