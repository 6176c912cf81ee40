// The gauge panel: its members and how it draws itself.
#include "platform/SSPanel.h"

#include "platform/ColoreBgr.h"
#include "platform/Contrasto.h"

#include <QPainter>
#include <algorithm>
#include <tuple>

using Contrasto::coloreLeggibile;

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
