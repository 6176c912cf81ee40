// The splash window's pictures: our own artwork, drawn with QPainter.
#include "launcher/FigureLauncher.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor blu(0x10, 0x3c, 0x96), bluScuro(0x06, 0x1a, 0x48), giallo(0xff, 0xc8, 0x10);

// The fill is needed because a new QPixmap starts with undefined content; transparent pixels let
// the window's grey show around the drawing.
QPixmap tela(QSize dimensione) {
    QPixmap tela(dimensione);
    tela.fill(Qt::transparent);
    return tela;
}

QFont caratteri(double pixel, bool corsivo) {
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(std::max(1, int(pixel)));
    f.setBold(true);
    f.setItalic(corsivo);
    return f;
}

// Draws concentric arcs with radii passo, 2 * passo and so on, in the pen the caller has set.
// Angles arrive in whole degrees, counter-clockwise from three o'clock, and are multiplied by 16
// because drawArc() counts sixteenths of a degree. The painter is left without a brush.
void onde(QPainter& p, QPointF centro, double passo, int quante, int inizio, int ampiezza) {
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= quante; ++i) {
        const double r = passo * i;
        p.drawArc(QRectF(centro.x() - r, centro.y() - r, 2 * r, 2 * r), inizio * 16, ampiezza * 16);
    }
}

} // namespace

namespace FigureLauncher {

QPixmap periferica(QSize dimensione) {
    QPixmap figura = tela(dimensione);
    QPainter p(&figura);
    p.setRenderHint(QPainter::Antialiasing);
    // Every position below is a fraction of these two, so the drawing stretches with the size
    // asked for; the std::max calls keep lines and lights visible in a very small picture.
    const double w = dimensione.width(), h = dimensione.height();
    // The box, seen from the front, with the antenna on its right shoulder.
    const QRectF scatola(w * 0.04, h * 0.28, w * 0.78, h * 0.66);
    QLinearGradient fondo(scatola.topLeft(), scatola.bottomLeft());
    fondo.setColorAt(0, QColor(0xf0, 0xf0, 0xec));
    fondo.setColorAt(1, QColor(0xa8, 0xa8, 0xa4));
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.2));
    p.setBrush(fondo);
    p.drawRoundedRect(scatola, h * 0.06, h * 0.06);

    const QPointF baseAntenna(scatola.right() - w * 0.06, scatola.top());
    const QPointF cimaAntenna(baseAntenna.x() + w * 0.08, h * 0.04);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), std::max(2.0, h * 0.05), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(baseAntenna, cimaAntenna);
    p.setPen(QPen(blu, std::max(1.0, h * 0.025)));
    // Two arcs around the antenna's tip, of radius 0.1 and 0.2 of the height, running from 30
    // degrees below the horizontal to 60 above it.
    onde(p, cimaAntenna, h * 0.1, 2, -30, 90);

    // Display.
    const QRectF schermo(scatola.left() + w * 0.06, scatola.top() + h * 0.1, w * 0.42, h * 0.22);
    p.setPen(QPen(bluScuro, 1));
    p.setBrush(QColor(0x9c, 0xc8, 0x8a));
    p.drawRect(schermo);
    p.setPen(bluScuro);
    p.setFont(caratteri(schermo.height() * 0.7, false));
    p.drawText(schermo, Qt::AlignCenter, QStringLiteral("SMS"));

    // Lights: power, line, alarm.
    const QColor luci[] = {QColor(0x20, 0xc0, 0x30), giallo, QColor(0xe0, 0x20, 0x20)};
    const double raggio = std::max(1.5, h * 0.045);
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 0.8));
        p.setBrush(luci[i]);
        // Centres lie 3.2 radii apart, which leaves a gap of 1.2 radii between neighbouring lights
        // whatever the size.
        p.drawEllipse(QPointF(schermo.right() + w * 0.07 + i * raggio * 3.2, schermo.center().y()),
                      raggio, raggio);
    }
    // Terminal strip of the inputs and outputs along the bottom.
    p.setBrush(QColor(0x30, 0x60, 0x30));
    const QRectF morsetti(scatola.left() + w * 0.06, scatola.bottom() - h * 0.2, w * 0.66,
                          h * 0.11);
    p.drawRect(morsetti);
    p.setBrush(QColor(0xd0, 0xd0, 0xd0));
    for (int i = 0; i < 10; ++i) {
        // The half step centres each screw in its tenth of the strip: the first falls at 5% of the
        // width, the last at 95%.
        const double x = morsetti.left() + (i + 0.5) * morsetti.width() / 10;
        p.drawEllipse(QPointF(x, morsetti.center().y()), morsetti.height() * 0.3,
                      morsetti.height() * 0.3);
    }
    return figura;
}

QPixmap marchio(QSize dimensione) {
    QPixmap figura = tela(dimensione);
    QPainter p(&figura);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = dimensione.width(), h = dimensione.height();
    // The name, with a sweep under it.
    QPainterPath nome;
    const QFont grande = caratteri(h * 0.62, true);
    // The text becomes a path so that its real outline can be measured and fitted, whichever font
    // the system substitutes for Arial.
    nome.addText(0, 0, grande, QStringLiteral("QUORVANE"));
    const QRectF ingombro = nome.boundingRect();
    // The smaller ratio fits both ways and keeps the letters' proportions. For a path of 400 by 50
    // in a picture of 300 by 100 the ratios are 0.735 and 1.4, so 0.735 is used.
    const double scala = std::min((w * 0.98) / ingombro.width(), (h * 0.7) / ingombro.height());
    QTransform posa;
    // QTransform applies the last operation first, so points are scaled and then moved; that is
    // why the offsets use the bounds times scala. The path starts on the baseline, so its top is
    // negative and subtracting it brings the letters down into the picture.
    posa.translate(w * 0.01 - ingombro.left() * scala, h * 0.04 - ingombro.top() * scala);
    posa.scale(scala, scala);
    // Mapping the path, not the painter, keeps the outline 1 pixel wide and the gradient in
    // picture coordinates.
    const QPainterPath posato = posa.map(nome);
    QLinearGradient colore(0, 0, 0, h * 0.75);
    colore.setColorAt(0, QColor(0x3a, 0x78, 0xe0));
    colore.setColorAt(1, bluScuro);
    p.setPen(QPen(bluScuro, 1));
    p.setBrush(colore);
    p.drawPath(posato);

    QPainterPath arco;
    arco.moveTo(w * 0.02, h * 0.93);
    arco.cubicTo(w * 0.3, h * 0.72, w * 0.7, h * 0.98, w * 0.98, h * 0.8);
    p.setPen(QPen(giallo, std::max(2.0, h * 0.08), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arco);
    return figura;
}

QPixmap messaggio(QSize dimensione) {
    QPixmap figura = tela(dimensione);
    QPainter p(&figura);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = dimensione.width(), h = dimensione.height();
    // A speech bubble with "SMS", and waves going off to the right.
    QPainterPath fumetto;
    const QRectF corpo(w * 0.03, h * 0.06, w * 0.6, h * 0.7);
    fumetto.addRoundedRect(corpo, h * 0.15, h * 0.15);
    QPainterPath punta;
    // The tail begins 1 pixel inside the body so that the two shapes overlap; united() then merges
    // them into one outline, with no line across the joint.
    punta.moveTo(corpo.left() + corpo.width() * 0.2, corpo.bottom() - 1);
    punta.lineTo(corpo.left() + corpo.width() * 0.12, h * 0.96);
    punta.lineTo(corpo.left() + corpo.width() * 0.45, corpo.bottom() - 1);
    punta.closeSubpath();
    fumetto = fumetto.united(punta);
    p.setPen(QPen(bluScuro, std::max(1.0, h * 0.04)));
    p.setBrush(blu);
    p.drawPath(fumetto);
    p.setPen(Qt::white);
    p.setFont(caratteri(corpo.height() * 0.55, false));
    p.drawText(corpo, Qt::AlignCenter, QStringLiteral("SMS"));

    p.setPen(QPen(giallo.darker(115), std::max(1.5, h * 0.07), Qt::SolidLine, Qt::RoundCap));
    // The centre is just inside the bubble's right edge, at 0.61 of the width, so the largest arc,
    // of radius 0.3, reaches 0.91 and stays within the picture.
    onde(p, QPointF(corpo.right() - w * 0.02, corpo.center().y()), w * 0.1, 3, -40, 80);
    return figura;
}

} // namespace FigureLauncher
