// The splash window: its controls, the wait and the start of the main program.
#include "launcher/mainFrm.h"

#include "launcher/FigureLauncher.h"
#include "launcher/SceltaProgramma.h"
#include "platform/ColoreBgr.h"
#include "platform/IconaProgramma.h"
#include "platform/MessageBox.h"
#include "platform/PaletteProgramma.h"
#include "platform/PosizioneFinestra.h"
#include "platform/PuntatoreMouse.h"
#include "platform/Twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int larghezza = 7875, altezza = 4860; // twips

using PosizioneFinestra::rettangoloTwips;

QFont arial(double punti) {
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(punti);
    f.setBold(true);
    return f;
}

// The text is set to black explicitly, so it does not follow the palette inherited from the frame.
QLabel* etichetta(QWidget* frame, const QString& testo, double punti) {
    auto* l = new QLabel(testo, frame);
    l->setFont(arial(punti));
    QPalette nero = l->palette();
    nero.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(nero);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

// Sized to its text, at its design place.
void aTesto(QLabel* l, int left, int top) {
    l->move(Twips::aPixel(left), Twips::aPixel(top));
    l->adjustSize();
}

// disegno is called with the label's own pixel size, so the picture is drawn for the place it
// fills.
QLabel* immagine(QWidget* frame, QRect posto, QPixmap (*disegno)(QSize)) {
    auto* l = new QLabel(frame);
    l->setGeometry(posto);
    l->setScaledContents(true);
    l->setPixmap(disegno(posto.size()));
    return l;
}

} // namespace

// Builds the controls without starting anything: the window stays hidden and Timer1 stopped until
// Form_Load. The children belong to Qt's parent tree, so the destructor has nothing to delete.
mainFrm::mainFrm(const ServiziLauncher& servizi_)
    // No caption, no control box, out of the task bar.
    : QFrame(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), servizi(servizi_) {
    setObjectName(QStringLiteral("mainFrm"));
    PaletteProgramma::applica(this);
    setWindowTitle(QStringLiteral("Quorvane"));
    setWindowIcon(IconaProgramma::icona());
    // The fixed dialog border.
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setFixedSize(Twips::aPixel(larghezza), Twips::aPixel(altezza));
    QPalette grigio = palette();
    grigio.setColor(QPalette::Window, ColoreBgr::aQColor(0xC0C0C0));
    setPalette(grigio);
    setAutoFillBackground(true);

    Frame1 = new QFrame(this);
    Frame1->setGeometry(rettangoloTwips(120, 60, 7605, 4635));
    Frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Frame1->setPalette(grigio);
    Frame1->setAutoFillBackground(true);
    Frame1->setCursor(Qt::WaitCursor);

    Timer1 = new QTimer(this);
    Timer1->setInterval(3000);
    Timer1->setSingleShot(true);
    // The default coarse timer may be off by 5%, which is 150 ms on this interval.
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &mainFrm::Timer1_Timer);

    Command1 = new QPushButton(QStringLiteral("OK"), Frame1);
    Command1->setGeometry(rettangoloTwips(630, 3390, 945, 345));
    Command1->hide();
    connect(Command1, &QPushButton::clicked, this, &mainFrm::Command1_Click);

    Label2[0] = etichetta(
        Frame1, QStringLiteral("Software per la programmazione di periferiche Quorvane SMS."),
        9.75);
    // This label wraps, so it needs a fixed box; the single-line ones below are sized by aTesto
    // instead.
    Label2[0]->setGeometry(rettangoloTwips(2040, 2790, 4155, 585));
    Label2[0]->setWordWrap(true);
    Label2[0]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2[1] = etichetta(Frame1, QStringLiteral("Vers. per Windows 95 (32 bit)."), 8.25);
    aTesto(Label2[1], 2040, 3330);
    Label4 = etichetta(Frame1, QString::fromUtf8("© 2026 Quorvane Elettronica"), 8.25);
    aTesto(Label4, 150, 4290);

    Image1 = immagine(Frame1, rettangoloTwips(5190, 3330, 2235, 1095), FigureLauncher::periferica);
    Image2 = immagine(Frame1, rettangoloTwips(1800, 1650, 4155, 975), FigureLauncher::marchio);
    Image3 = immagine(Frame1, rettangoloTwips(6000, 1740, 1365, 615), FigureLauncher::messaggio);
}

mainFrm::~mainFrm() = default;

// The timer starts after show(), so building and placing the window does not eat into the splash's
// time.
void mainFrm::Form_Load() {
    PuntatoreMouse::imposta(PuntatoreMouse::clessidra);
    PosizioneFinestra::centraSulloSchermo(this, larghezza, altezza, nullptr);
    show();
    Timer1->start();
}

void mainFrm::Timer1_Timer() {
    Timer1->stop();
    const QString cartella = servizi.cartella;
    const int w = servizi.schermo->larghezzaPixel();
    // Must be set before close(): closeEvent runs inside that call and would otherwise emit
    // terminato(0), reporting success before the start has been tried.
    avviando = true;
    close();
    // A width of 640 with the folder "/opt/q/" gives "/opt/q/Quorvane1". A width of 0, which
    // SchermoPrimarioQt returns when there is no screen, gives Quorvane2 like any other width.
    const QString programma =
        SceltaProgramma::percorsoProgramma(cartella, SceltaProgramma::nomeProgramma(w));
    if (servizi.avvio->avvia(programma)) {
        emit terminato(0);
        return;
    }
    // Without a word the user would see the splash go and nothing come.
    PuntatoreMouse::imposta(PuntatoreMouse::predefinito);
    // The splash is already closed here. The event loop survives that because main turns off
    // quitting on the last closed window, so the exit status comes from the terminato(1) emitted
    // after the message.
    servizi.messaggi->MsgBox(QStringLiteral("Impossibile avviare il programma ") + programma +
                                 QStringLiteral("."),
                             Stile::critico, QStringLiteral("Messaggio di errore"));
    emit terminato(1);
}

// closeEvent does the rest: avviando is still false, so it stops the timer and reports
// terminato(0).
void mainFrm::Command1_Click() {
    close();
}

// However the window goes (the hidden button, the window manager), the timer goes with it;
// only the timer's own unload goes on to start a program.
void mainFrm::closeEvent(QCloseEvent* evento) {
    // Without this, a window closed early would still start the program when the interval ran out.
    // On a timer that is already stopped it does nothing.
    Timer1->stop();
    evento->accept();
    // When Timer1_Timer is closing the window, that method emits the signal itself once it knows
    // the outcome.
    if (!avviando) emit terminato(0);
}
