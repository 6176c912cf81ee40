// The gauge panel: its members and how it draws itself.
#include "platform/SSPanel.h"

#include "platform/ColoreBgr.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

// Relative luminance of a colour, and the contrast ratio of two, as accessibility guidelines
// define them (1 for equal colours, 21 for black on white).
double luminanza(const QColor& c) {
    const auto canale = [](int v) {
        const double x = v / 255.0;
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * canale(c.red()) + 0.7152 * canale(c.green()) + 0.0722 * canale(c.blue());
}

double contrastoColori(const QColor& a, const QColor& b) {
    const double la = luminanza(a), lb = luminanza(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// preferito where it can be read on fondo, else altro, else black or white.
QColor coloreLeggibile(const QColor& fondo, const QColor& preferito, const QColor& altro) {
    constexpr double leggibile = 3.0;
    if (contrastoColori(preferito, fondo) >= leggibile) return preferito;
    if (contrastoColori(altro, fondo) >= leggibile) return altro;
    const QColor nero(Qt::black), bianco(Qt::white);
    return contrastoColori(nero, fondo) >= contrastoColori(bianco, fondo) ? nero : bianco;
}

} // namespace

SSPanel::SSPanel(QWidget* parent) : QWidget(parent) {}

void SSPanel::impostaColoreRiempimento(std::uint32_t colore) {
    riempimento = colore;
    update();
}

void SSPanel::impostaPercentuale(int valore) {
    percento = std::clamp(valore, 0, 100);
    update();
}

void SSPanel::impostaMostraPercentuale(bool acceso) {
    mostra = acceso;
    update();
}

void SSPanel::impostaColoreTesto(std::uint32_t colore) {
    testo = colore;
    update();
}

void SSPanel::impostaColoreSfondo(std::uint32_t colore) {
    sfondo = colore;
    update();
}

void SSPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    // A sunken bevel of one pixel, inside which the bar lies.
    p.fillRect(r, palette().color(QPalette::Dark));
    p.fillRect(r.adjusted(1, 1, 0, 0), palette().color(QPalette::Light));
    const QRect interno = r.adjusted(1, 1, -1, -1);
    p.fillRect(interno, ColoreBgr::aQColor(sfondo));
    QRect barra = interno;
    barra.setWidth(interno.width() * percento / 100);
    p.fillRect(barra, ColoreBgr::aQColor(riempimento));
    if (!mostra) return;
    // The percentage straddles the end of the fill: each part is written in a colour that
    // can be read on what lies beneath it.
    const QColor suBarra = ColoreBgr::aQColor(riempimento), suSfondo = ColoreBgr::aQColor(sfondo);
    const QColor colore = ColoreBgr::aQColor(testo);
    const QString scritta = QString::number(percento) + QLatin1Char('%');
    p.setFont(font());
    const QRect resto(barra.left() + barra.width(), interno.top(), interno.width() - barra.width(),
                      interno.height());
    for (const auto& [zona, fondo, altro] :
         {std::tuple{barra, suBarra, suSfondo}, std::tuple{resto, suSfondo, suBarra}}) {
        if (zona.isEmpty()) continue;
        p.setClipRect(zona);
        p.setPen(coloreLeggibile(fondo, colore, altro));
        p.drawText(interno, Qt::AlignCenter, scritta);
    }
}
