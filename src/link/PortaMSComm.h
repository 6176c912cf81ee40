// The transfer's serial port: the main window's serial control.
#pragma once

#include "link/InterfacceTrasferimento.h"

class MSComm;

class PortaMSComm : public PortaTrasferimento {
public:
    explicit PortaMSComm(MSComm& MSComm1) : MSComm1(MSComm1) {}

    bool PortOpen() const override;
    int apri() override;
    void chiudi() override;
    void Output(const std::string& bytes) override;
    int InBufferCount() const override;
    std::string Input() override;

private:
    MSComm& MSComm1;
};
