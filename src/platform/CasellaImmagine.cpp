// Picture box: persistent image, drawing in twips, its own picture, mouse notifications.
#include "platform/CasellaImmagine.h"

#include "platform/Cp1252.h"
#include "platform/Twips.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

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

// Keeps what was drawn when the box grows or shrinks; new room shows the background.
void CasellaImmagine::preparaDisegno(const QSize& dimensione) {
    QImage nuovo(dimensione.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    nuovo.setDotsPerMeterX(puntiPerMetro);
    nuovo.setDotsPerMeterY(puntiPerMetro);
    nuovo.fill(coloreSfondo);
    if (!disegno.isNull()) {
        QPainter p(&nuovo);
        p.drawImage(0, 0, disegno);
    }
    disegno = nuovo;
}

void CasellaImmagine::seguiDimensione() {
    if (disegno.size() != areaDisegno().size()) preparaDisegno(areaDisegno().size());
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

void CasellaImmagine::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (bordo) {
        p.setPen(colorePrimoPiano);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    p.drawImage(areaDisegno().topLeft(), disegno);
}

void CasellaImmagine::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    if (disegno.size() != areaDisegno().size()) preparaDisegno(areaDisegno().size());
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
