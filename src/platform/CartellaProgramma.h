// The program's folder: where the running executable lies, and where Quorvane.ini is found.
#pragma once

#include <QString>

namespace CartellaProgramma {
QString percorso();
} // namespace CartellaProgramma
