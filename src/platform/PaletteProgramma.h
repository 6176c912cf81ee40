// The program's own light colours for text, buttons, tabs and disabled text, which its windows
// keep whatever colour scheme the desktop has: the windows have backgrounds of their own, and a
// dark scheme's light texts would not read on them.
#pragma once

#include <QPalette>

class QWidget;

namespace PaletteProgramma {

QPalette chiara();
// Gives a window, and so every control in it, the program's colours; its fonts and its scale
// stay the desktop's. Called before the window sets its own backgrounds.
void applica(QWidget* finestra);

} // namespace PaletteProgramma
