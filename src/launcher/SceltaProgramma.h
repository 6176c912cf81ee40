// Which build of the main program the launcher starts, and where it finds it.
#pragma once

#include <QString>

namespace SceltaProgramma {

// "Quorvane1" for a screen exactly 640 pixels wide, "Quorvane2" for every other width.
QString nomeProgramma(int larghezzaSchermo);
// The program nome in cartella, joined with one "/" whatever cartella ends with.
QString percorsoProgramma(const QString& cartella, const QString& nome);

} // namespace SceltaProgramma
