// Picture box: persistent image, drawing in twips, its own picture, mouse notifications.
#include "platform/CasellaImmagine.h"

#include "platform/Cp1252.h"
#include "platform/Twips.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// The screen's 96 dots per inch, so that points and twips agree with the window's pixels.
constexpr int puntiPerMetro = 3780;

double aPixel(double twips) {
    return twips / Twips::perPixel;
}

int pulsante(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

int tasti(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

} // namespace

CasellaImmagine::CasellaImmagine(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    preparaDisegno(areaDisegno().size());
}

QRect CasellaImmagine::areaDisegno() const {
    return bordo ? rect().adjusted(1, 1, -1, -1) : rect();
}

void CasellaImmagine::impostaBordo(bool singolo) {
    bordo = singolo;
    preparaDisegno(areaDisegno().size());
    update();
}

// A new background clears the picture, as the image made before it holds the old one.
void CasellaImmagine::impostaColori(const QColor& sfondo, const QColor& primoPiano) {
    coloreSfondo = sfondo;
    colorePrimoPiano = primoPiano;
    Cls();
}

void CasellaImmagine::impostaFigura(const QImage& figura, bool prendiDimensione) {
    figuraPropria = figura;
    if (prendiDimensione) {
        const QSize bordi = bordo ? QSize(2, 2) : QSize(0, 0);
        resize(figura.size() + bordi);
    }
    Cls();
}

void CasellaImmagine::impostaFont(const QString& faccia, double punti) {
    carattere = QFont(faccia);
    carattere.setStyleHint(QFont::TypeWriter);
    carattere.setPointSizeF(punti);
}

// Keeps what was drawn when the box grows or shrinks; new room shows the background. The
// image has the screen's device pixels (its device pixel ratio is the box's), so that at a
// scale factor the drawing is as sharp as the screen and lies on the screen's pixels 1:1.
void CasellaImmagine::preparaDisegno(const QSize& dimensione) {
    const QSize logica = dimensione.expandedTo(QSize(1, 1));
    const qreal rapporto = devicePixelRatioF();
    QImage nuovo(int(std::ceil(logica.width() * rapporto)),
                 int(std::ceil(logica.height() * rapporto)), QImage::Format_RGB32);
    nuovo.setDevicePixelRatio(rapporto);
    nuovo.setDotsPerMeterX(puntiPerMetro);
    nuovo.setDotsPerMeterY(puntiPerMetro);
    nuovo.fill(coloreSfondo);
    if (!disegno.isNull()) {
        QPainter p(&nuovo);
        p.drawImage(0, 0, disegno);
    }
    disegno = nuovo;
    dimensioneDisegno = logica;
}

void CasellaImmagine::seguiDimensione() {
    if (dimensioneDisegno != areaDisegno().size().expandedTo(QSize(1, 1)) ||
        disegno.devicePixelRatio() != devicePixelRatioF())
        preparaDisegno(areaDisegno().size());
}

void CasellaImmagine::Cls() {
    seguiDimensione();
    disegno.fill(coloreSfondo);
    if (!figuraPropria.isNull()) {
        QPainter p(&disegno);
        p.drawImage(0, 0, figuraPropria);
    }
    CurrentX = 0;
    CurrentY = 0;
    update();
}

void CasellaImmagine::Print(const std::string& t) {
    seguiDimensione();
    QPainter p(&disegno);
    p.setFont(carattere);
    p.setPen(colorePrimoPiano);
    const QFontMetricsF m(carattere, &disegno);
    p.drawText(QPointF(aPixel(CurrentX), aPixel(CurrentY) + m.ascent()), Cp1252::aQString(t));
    CurrentX = 0;
    CurrentY += Twips::daPixel(m.height());
    update();
}

void CasellaImmagine::dimensioneFont(double punti) {
    carattere.setPointSizeF(punti);
}
void CasellaImmagine::grassetto(bool attivo) {
    carattere.setBold(attivo);
}
void CasellaImmagine::corsivo(bool attivo) {
    carattere.setItalic(attivo);
}
void CasellaImmagine::spessoreLinea(int pixel) {
    spessore = pixel;
}

void CasellaImmagine::testo(double x, double y, const std::string& t) {
    CurrentX = x;
    CurrentY = y;
    Print(t);
}

void CasellaImmagine::linea(double x1, double y1, double x2, double y2) {
    seguiDimensione();
    QPainter p(&disegno);
    p.setPen(QPen(colorePrimoPiano, spessore, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(aPixel(x1), aPixel(y1)), QPointF(aPixel(x2), aPixel(y2)));
    CurrentX = x2;
    CurrentY = y2;
    update();
}

double CasellaImmagine::larghezzaTesto(const std::string& t) {
    return Twips::daPixel(
        QFontMetricsF(carattere, &disegno).horizontalAdvance(Cp1252::aQString(t)));
}

double CasellaImmagine::larghezzaScala() {
    return Twips::daPixel(areaDisegno().width());
}

// Painted in the screen's device pixels: at a fractional scale factor the box's edges fall
// between pixels, and drawing in logical units would let the picture cover the border or
// leave pixels of the box unpainted, which then keep what the screen showed before (the box
// is opaque, so nothing beneath is painted there). The box covers the pixels whose centres
// lie inside it, as Qt's clipping of it does; the border is one pixel per whole step of the
// scale factor.
void CasellaImmagine::paintEvent(QPaintEvent*) {
    seguiDimensione();
    QPainter p(this);
    const QTransform aDispositivo = p.deviceTransform();
    const QRectF bordi = aDispositivo.mapRect(QRectF(rect()));
    const QRect esterno(QPoint(qRound(bordi.left()), qRound(bordi.top())),
                        QPoint(qRound(bordi.right()) - 1, qRound(bordi.bottom()) - 1));
    p.setWorldTransform(aDispositivo.inverted());
    QRect interno = esterno;
    if (bordo) {
        const int spessoreBordo = std::max(1, int(std::floor(devicePixelRatioF())));
        p.fillRect(esterno, colorePrimoPiano);
        interno = esterno.adjusted(spessoreBordo, spessoreBordo, -spessoreBordo, -spessoreBordo);
    }
    p.fillRect(interno, coloreSfondo);
    p.setClipRect(interno, Qt::IntersectClip);
    p.drawImage(QRectF(interno.topLeft(), disegno.size()), disegno,
                QRectF(QPointF(0, 0), disegno.size()));
}

void CasellaImmagine::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    seguiDimensione();
}

void CasellaImmagine::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::LeftButton) premutoSinistro = true;
    const QPointF p = evento->position() - areaDisegno().topLeft();
    emit MouseDown(pulsante(evento->button()), tasti(evento->modifiers()), Twips::daPixel(p.x()),
                   Twips::daPixel(p.y()));
}

// The second press of a double click is no click: it gives neither MouseDown nor Click, so a
// double click on a page zooms once instead of zooming in and straight out again.
void CasellaImmagine::mouseDoubleClickEvent(QMouseEvent*) {
    premutoSinistro = false;
}

// Up before Click, as a click is seen: the pressed look goes before the click's action.
void CasellaImmagine::mouseReleaseEvent(QMouseEvent* evento) {
    const QPointF p = evento->position() - areaDisegno().topLeft();
    emit MouseUp(pulsante(evento->button()), tasti(evento->modifiers()), Twips::daPixel(p.x()),
                 Twips::daPixel(p.y()));
    if (evento->button() == Qt::LeftButton && premutoSinistro) {
        premutoSinistro = false;
        if (rect().contains(evento->position().toPoint())) emit Click();
    }
}
