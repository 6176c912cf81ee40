/*
 * Measures how well two colours stand apart and picks a readable text colour from the caller's
 * two, or else black or white.
 */
#include "platform/Contrasto.h"

#include <algorithm>
#include <cmath>

namespace Contrasto {

double luminanza(const QColor& c) {
    const auto canale = [](int v) {
        const double x = v / 255.0;
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * canale(c.red()) + 0.7152 * canale(c.green()) + 0.0722 * canale(c.blue());
}

double rapporto(const QColor& a, const QColor& b) {
    const double la = luminanza(a), lb = luminanza(b);
    // The lighter colour goes on top, so argument order does not matter.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor coloreLeggibile(const QColor& fondo, const QColor& preferito, const QColor& altro) {
    if (rapporto(preferito, fondo) >= leggibile) return preferito;
    if (rapporto(altro, fondo) >= leggibile) return altro;
    const QColor nero(Qt::black), bianco(Qt::white);
    // The better of the two always passes: at worst it gives about 4.58.
    return rapporto(nero, fondo) >= rapporto(bianco, fondo) ? nero : bianco;
}

} // namespace Contrasto
