#include "report/statoStampa.h"

#include "platform/PuntatoreMouse.h"
#include "platform/Twips.h"
#include "report/FigureStampa.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

namespace {

// The design size is the outer size; the client area lies inside a fixed dialog border and
// the caption.
constexpr int larghezzaEsterna = 3435;
constexpr int altezzaEsterna = 1575;
constexpr int bordi = 90;
constexpr int didascalia = 300;

QRect aPixel(int left, int top, int width, int height) {
    return QRect(Twips::aPixel(left), Twips::aPixel(top), Twips::aPixel(width),
                 Twips::aPixel(height));
}

} // namespace

statoStampa::statoStampa(std::function<bool()> stampaDati_, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      stampaDati(std::move(stampaDati_)) {
    setWindowTitle(QStringLiteral("STAMPA"));
    setFixedSize(Twips::aPixel(larghezzaEsterna - bordi),
                 Twips::aPixel(altezzaEsterna - bordi - didascalia));

    Image1 = new QLabel(this);
    Image1->setGeometry(aPixel(270, 150, 675, 555));
    Image1->setScaledContents(true);
    Image1->setPixmap(QPixmap::fromImage(figuraStampante()));

    Label1 = new QLabel(QStringLiteral("STAMPA IN CORSO..."), this);
    Label1->setGeometry(aPixel(510, 870, 2565, 315));
    Label1->setAlignment(Qt::AlignCenter);

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &statoStampa::Timer1_Timer);
}

void statoStampa::Form_Load() {
    if (const QScreen* schermo = QGuiApplication::primaryScreen()) {
        const QRect s = schermo->geometry();
        move(s.x() + Twips::aPixel((Twips::daPixel(s.width()) - larghezzaEsterna) / 2),
             s.y() + Twips::aPixel((Twips::daPixel(s.height()) - altezzaEsterna) / 2));
    }
    Timer1->start();
}

void statoStampa::Timer1_Timer() {
    Timer1->stop();
    const bool stampato = Form_Unload();
    done(0);
    emit scaricata(stampato);
    deleteLater();
}

bool statoStampa::Form_Unload() {
    const bool stampato = stampaDati();
    PuntatoreMouse::imposta(PuntatoreMouse::predefinito);
    return stampato;
}

void statoStampa::closeEvent(QCloseEvent* evento) {
    evento->ignore();
}
