// Windows-1252 byte strings to and from QString; the only place texts change encoding.
#pragma once

#include <QString>
#include <string>

namespace Cp1252 {

// Every byte maps to one character; the five bytes Windows-1252 leaves undefined map to
// the C1 control of the same value, so any byte string comes back unchanged.
QString aQString(const std::string& bytes);

// Characters outside Windows-1252 become "?".
std::string daQString(const QString& testo);

// The 8-bit code of a typed character, or -1 when Windows-1252 has no byte for it.
int codice(QChar carattere);

// UTF-8 source literals (the program's own Italian texts).
inline QString utf8(const std::string& testo) {
    return QString::fromUtf8(testo.data(), qsizetype(testo.size()));
}

} // namespace Cp1252
