// The screen's mouse pointer as one setting for all windows: hourglass 11, default 0.
#pragma once

namespace PuntatoreMouse {

inline constexpr int predefinito = 0;
inline constexpr int clessidra = 11;

void imposta(int valore);
int valore();

} // namespace PuntatoreMouse
