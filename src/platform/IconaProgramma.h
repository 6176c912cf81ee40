// The program's icon, drawn in code at any size: the launcher's and the desktop's.
#pragma once

#include <QIcon>
#include <QImage>

namespace IconaProgramma {

// The icon on a transparent square of lato x lato pixels.
QImage immagine(int lato);
QIcon icona();

} // namespace IconaProgramma
