// The splash window's three pictures, drawn in code at the size of their controls.
#pragma once

#include <QPixmap>
#include <QSize>

namespace FigureLauncher {

// The dialer itself, with its antenna and lights.
QPixmap periferica(QSize dimensione);
// The program's name as a banner.
QPixmap marchio(QSize dimensione);
// A message leaving on the air.
QPixmap messaggio(QSize dimensione);

} // namespace FigureLauncher
