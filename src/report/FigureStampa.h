// The report windows' own artwork: printer picture, page arrows, magnifier pointer, icon.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>

// 16 x 16, shown stretched in the printing window.
QImage figuraStampante();
// 18 x 18 page arrows: up for the previous page, down for the next; pressed looks sunken.
QImage frecciaPagina(bool su, bool premuta);
// 32 x 32, its hot spot at the top-left corner.
QCursor puntatoreLente();
// 16 x 16.
QIcon iconaAnteprima();
