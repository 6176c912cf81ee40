// Key filters of the configuration's boxes and the leading zeros of the device code.
#pragma once

#include <string>

namespace RegoleCampi {

// Each takes the code of a typed character and returns the code to insert, or 0 to drop it.
int cifre(int codice);      // Backspace and 0 to 9
int stampabili(int codice); // Backspace and 32 to 126
int maiuscole(int codice);  // as stampabili, with a to z raised to A to Z

// The device code with zeros in front up to four characters; an empty code stays empty.
std::string zeriIniziali(const std::string& codice);

} // namespace RegoleCampi
