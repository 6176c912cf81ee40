// How well one colour reads on another: relative luminance and contrast ratio as accessibility
// guidelines define them, and the choice of a readable colour.
#pragma once

#include <QColor>

namespace Contrasto {

// The least ratio at which the program takes a text colour as readable on what lies beneath.
constexpr double leggibile = 3.0;

double luminanza(const QColor& c);
// 1 for equal colours, 21 for black on white.
double rapporto(const QColor& a, const QColor& b);
// preferito where it can be read on fondo, else altro, else black or white.
QColor coloreLeggibile(const QColor& fondo, const QColor& preferito, const QColor& altro);

} // namespace Contrasto
