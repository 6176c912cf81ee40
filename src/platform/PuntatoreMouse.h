// The screen's mouse pointer as one setting for all windows: hourglass 11, default 0.
#pragma once

#include <functional>

namespace PuntatoreMouse {

inline constexpr int predefinito = 0;
inline constexpr int clessidra = 11;

void imposta(int valore);
int valore();

// Called with every value set from now on (an empty function ends the watch): for who needs
// to follow the pointer through a sequence of windows.
void osserva(std::function<void(int)> osservatore);

} // namespace PuntatoreMouse
