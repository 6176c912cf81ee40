// The program's icon: a dialer's envelope under a radio mast, on a blue tile.
#include "platform/IconaProgramma.h"

#include <QPainter>
#include <QPainterPath>

namespace IconaProgramma {

// Scaling the painter lets the fixed coordinates below, pen widths included, serve any size: at
// lato 16 each unit is a quarter of a pixel.
QImage immagine(int lato) {
    QImage img(lato, lato, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the area outside the rounded tile is never painted.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 64 x 64 grid.
    p.scale(lato / 64.0, lato / 64.0);

    QLinearGradient fondo(0, 0, 0, 64);
    fondo.setColorAt(0, QColor(0x1f, 0x5f, 0xc0));
    fondo.setColorAt(1, QColor(0x0a, 0x2a, 0x70));
    p.setPen(QPen(QColor(0x06, 0x1a, 0x48), 1.5));
    p.setBrush(fondo);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 11, 11);

    // The envelope of a message.
    const QRectF busta(10, 30, 44, 26);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.5));
    p.setBrush(QColor(0xf4, 0xf4, 0xf0));
    p.drawRect(busta);
    QPainterPath lembo;
    lembo.moveTo(busta.topLeft());
    // The flap's tip is at (32, 45): the middle of the envelope, 15 units below its top edge.
    lembo.lineTo(busta.center().x(), busta.top() + 15);
    lembo.lineTo(busta.topRight());
    p.setBrush(Qt::NoBrush);
    p.drawPath(lembo);

    // The mast and its waves.
    const QPointF cima(32, 15);
    p.setPen(QPen(QColor(0xff, 0xd0, 0x20), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(cima, QPointF(32, 29));
    p.setBrush(QColor(0xff, 0xd0, 0x20));
    p.drawEllipse(cima, 2.5, 2.5);
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 2; ++i) {
        const double r = 6.0 * i;
        const QRectF arco(cima.x() - r, cima.y() - r, 2 * r, 2 * r);
        // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock, so each
        // arc runs from 30 to 150 degrees, centred above the mast.
        p.drawArc(arco, 30 * 16, 120 * 16);
    }
    p.end();
    return img;
}

QIcon icona() {
    QIcon icona;
    // Each size is drawn afresh rather than shrunk from one bitmap.
    for (int lato : {16, 32, 48, 64, 128})
        icona.addPixmap(QPixmap::fromImage(immagine(lato)));
    return icona;
}

} // namespace IconaProgramma
