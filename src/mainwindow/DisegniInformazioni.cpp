// The about box's pictures, drawn with straight lines and plain shapes.
#include "mainwindow/DisegniInformazioni.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace DisegniInformazioni {

namespace {

// The 16 colours of a standard palette, in their usual order.
QList<QRgb> sediciColori() {
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

} // namespace

QImage marchio() {
    const QList<QRgb> colori = sediciColori();
    const auto c = [&](int i) { return QColor(colori[i]); };
    QImage tela(80, 80, QImage::Format_RGB32);
    tela.fill(c(7));
    {
        // No antialiasing: every pixel keeps one of the sixteen colours.
        QPainter p(&tela);
        p.setRenderHint(QPainter::Antialiasing, false);
        // Waves leaving the antenna.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(c(12), 2));
        for (int r = 8; r <= 20; r += 6)
            p.drawArc(QRect(56 - r, 12 - r, 2 * r, 2 * r), 0 * 16, 90 * 16);
        // Antenna with its red tip.
        p.setPen(Qt::NoPen);
        p.setBrush(c(0));
        p.drawRect(54, 10, 3, 22);
        p.setBrush(c(9));
        p.drawRect(53, 7, 5, 5);
        // The dialer's body, lit from the top left.
        p.setBrush(c(8));
        p.drawRect(12, 30, 56, 44);
        p.setBrush(c(15));
        p.drawRect(10, 28, 56, 44);
        p.setBrush(c(7));
        p.drawRect(12, 30, 53, 41);
        // The display with a message on it.
        p.setBrush(c(0));
        p.drawRect(17, 35, 43, 17);
        p.setBrush(c(2));
        p.drawRect(18, 36, 41, 15);
        p.setPen(QPen(c(10), 1));
        for (int x = 20; x < 56; x += 5)
            p.drawLine(x, 40, x + 3, 40);
        for (int x = 20; x < 46; x += 5)
            p.drawLine(x, 45, x + 3, 45);
        p.setPen(Qt::NoPen);
        // Keys: four inputs in green and one alarm in red.
        for (int i = 0; i < 4; ++i) {
            p.setBrush(c(0));
            p.drawRect(18 + 9 * i, 58, 7, 7);
            p.setBrush(c(10));
            p.drawRect(18 + 9 * i, 58, 6, 6);
        }
        p.setBrush(c(0));
        p.drawRect(54, 58, 7, 7);
        p.setBrush(c(9));
        p.drawRect(54, 58, 6, 6);
    }
    return tela.convertToFormat(QImage::Format_Indexed8, colori, Qt::ThresholdDither);
}

QImage logo() {
    QImage tela(645, 288, QImage::Format_RGB32);
    {
        QPainter p(&tela);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        QLinearGradient cielo(0, 0, 0, 288);
        cielo.setColorAt(0, QColor(10, 30, 110));
        cielo.setColorAt(1, QColor(60, 140, 220));
        p.fillRect(tela.rect(), cielo);

        // Waves of a message going out, from the lower right.
        for (int i = 0; i < 5; ++i) {
            const int r = 70 + 45 * i;
            p.setPen(QPen(QColor(255, 255, 255, 90 - 15 * i), 10));
            p.drawArc(QRect(560 - r, 250 - r, 2 * r, 2 * r), 90 * 16, 90 * 16);
        }

        // The name: large enough to read once the picture is shrunk to its control.
        QFont nome(QStringLiteral("Arial"));
        nome.setStyleHint(QFont::SansSerif);
        nome.setBold(true);
        nome.setPixelSize(112);
        p.setFont(nome);
        p.setPen(QColor(0, 0, 60));
        p.drawText(QRect(24, 16, 540, 130), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Quorvane"));
        p.setPen(Qt::white);
        p.drawText(QRect(18, 10, 540, 130), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Quorvane"));

        // An envelope beside "SMS".
        const QRect busta(30, 170, 150, 96);
        p.setPen(QPen(QColor(0, 0, 60), 6));
        p.setBrush(QColor(255, 220, 40));
        p.drawRect(busta);
        QPainterPath piega;
        piega.moveTo(busta.topLeft());
        piega.lineTo(busta.center().x(), busta.center().y() + 8);
        piega.lineTo(busta.topRight());
        p.setBrush(Qt::NoBrush);
        p.drawPath(piega);

        nome.setPixelSize(104);
        p.setFont(nome);
        p.setPen(QColor(255, 220, 40));
        p.drawText(QRect(210, 150, 330, 130), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("SMS"));
    }
    return tela.convertToFormat(QImage::Format_RGB888);
}

} // namespace DisegniInformazioni
