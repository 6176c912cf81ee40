// Records the changes of the mouse pointer (hourglass 11, default 0) while it lives.
#pragma once

#include "platform/PuntatoreMouse.h"

#include <vector>

class RegistroPuntatore {
public:
    RegistroPuntatore() : ultimo(PuntatoreMouse::valore()) {
        PuntatoreMouse::osserva([this](int v) {
            if (v != ultimo) cambi.push_back(v);
            ultimo = v;
        });
    }
    ~RegistroPuntatore() { PuntatoreMouse::osserva({}); }
    RegistroPuntatore(const RegistroPuntatore&) = delete;
    RegistroPuntatore& operator=(const RegistroPuntatore&) = delete;

    // Each value that differed from the one before it, in order.
    std::vector<int> cambi;

private:
    int ultimo;
};
