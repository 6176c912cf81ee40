// Artwork drawn here, in the 16 colours of the classic palette.
#include "report/FigureStampa.h"

#include <QPainter>
#include <QPixmap>
#include <array>

namespace {

// One letter per colour: k black, r dark red, g dark grey, s silver, w white, b blue,
// c dark cyan, y yellow; '.' is the background (silver for pictures, clear for icons).
QColor colore(char c) {
    switch (c) {
    case 'k':
        return QColor(0, 0, 0);
    case 'r':
        return QColor(128, 0, 0);
    case 'g':
        return QColor(128, 128, 128);
    case 's':
        return QColor(192, 192, 192);
    case 'w':
        return QColor(255, 255, 255);
    case 'b':
        return QColor(0, 0, 255);
    case 'c':
        return QColor(0, 128, 128);
    case 'y':
        return QColor(255, 255, 0);
    default:
        return QColor(0, 0, 0, 0);
    }
}

template <std::size_t N>
QImage daDisegno(const std::array<const char*, N>& righe, const QColor& fondo) {
    constexpr int lato = static_cast<int>(N);
    QImage img(lato, lato, QImage::Format_ARGB32);
    for (int y = 0; y < lato; ++y)
        for (int x = 0; x < lato; ++x) {
            const char c = righe[std::size_t(y)][x];
            img.setPixelColor(x, y, c == '.' ? fondo : colore(c));
        }
    return img;
}

// A printer with a sheet coming out of it.
const std::array<const char*, 16> stampante = {
    "................", //
    "....kkkkkkkk....", //
    "....kwwwwwwk....", //
    "....kwkkkkwk....", //
    "....kwwwwwwk....", //
    "....kwkkkwwk....", //
    "..kkkkkkkkkkkk..", //
    ".kwwwwwwwwwwwwgk", //
    ".kssssssssssssgk", //
    ".kssssssssyyssgk", //
    ".kssssssssssssgk", //
    ".kggggggggggggk.", //
    ".kkkkwwwwwwkkkk.", //
    "....kwkkkkwk....", //
    "....kwwwwwwk....", //
    "....kkkkkkkk....", //
};

// A page with its text lines under a magnifying glass.
const std::array<const char*, 16> icona = {
    "kkkkkkkkkk......", //
    "kwwwwwwwwkk.....", //
    "kwbbbbwwwkwk....", //
    "kwwwwwwwwkkkk...", //
    "kwbbbbbbwwwwk...", //
    "kwwwwwkkkkwwk...", //
    "kwbbbkcccckwk...", //
    "kwwwkcwccccwk...", //
    "kwbbkcccccckk...", //
    "kwwwkcccccckk...", //
    "kwbbkcccccckk...", //
    "kwwwwkcccckkk...", //
    "kwbbbbkkkkkrk...", //
    "kwwwwwwwwwwkrr..", //
    "kkkkkkkkkkkk.rr.", //
    ".............rr.", //
};

} // namespace

QImage figuraStampante() {
    return daDisegno(stampante, colore('s'));
}

QIcon iconaAnteprima() {
    return QIcon(QPixmap::fromImage(daDisegno(icona, QColor(0, 0, 0, 0))));
}

QImage frecciaPagina(bool su, bool premuta) {
    constexpr int lato = 18;
    QImage img(lato, lato, QImage::Format_RGB32);
    img.fill(colore('s'));
    QPainter p(&img);
    // Raised: light top-left, shadow bottom-right; pressed: the other way round.
    const QColor luce = colore(premuta ? 'g' : 'w');
    const QColor ombra = colore(premuta ? 'w' : 'g');
    p.setPen(colore('k'));
    p.drawRect(0, 0, lato - 1, lato - 1);
    p.setPen(luce);
    p.drawLine(1, 1, lato - 3, 1);
    p.drawLine(1, 1, 1, lato - 3);
    p.setPen(ombra);
    p.drawLine(1, lato - 2, lato - 2, lato - 2);
    p.drawLine(lato - 2, 1, lato - 2, lato - 2);
    // A filled triangle, moved one pixel right and down when pressed.
    const int d = premuta ? 1 : 0;
    for (int riga = 0; riga < 5; ++riga) {
        const int y = su ? 6 + riga : 11 - riga;
        p.setPen(colore('k'));
        p.drawLine(8 - riga + d, y + d, 9 + riga + d, y + d);
    }
    return img;
}

QCursor puntatoreLente() {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, false);
    // The glass: a white lens ringed in black, with a dark handle to the lower right.
    p.setPen(QPen(colore('k'), 2));
    p.setBrush(colore('w'));
    p.drawEllipse(QRect(1, 1, 17, 17));
    p.setPen(QPen(colore('c'), 1));
    p.drawArc(QRect(5, 5, 9, 9), 90 * 16, 90 * 16);
    p.setPen(QPen(colore('k'), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(17, 17, 28, 28);
    p.end();
    return QCursor(pm, 0, 0);
}
