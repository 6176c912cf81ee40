// The about box: its controls at their places, its text rewritten at each activation.
#include "mainwindow/Informazioni.h"
#include "mainwindow/DisegniInformazioni.h"

#include "platform/ColoreBgr.h"
#include "platform/PaletteProgramma.h"
#include "platform/PosizioneFinestra.h"
#include "platform/PuntatoreMouse.h"
#include "platform/Twips.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

constexpr int larghezza = 4185; // twips
int altezza(Profilo profilo) {
    return profilo == Profilo::Quorvane1 ? 3600 : 3615;
}

using PosizioneFinestra::rettangoloTwips;

QLabel* immagine(const QImage& figura, const QRect& posto, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setGeometry(posto);
    l->setPixmap(QPixmap::fromImage(figura));
    l->setScaledContents(true);
    return l;
}

} // namespace

Informazioni::Informazioni(Profilo profilo_, QWidget* principale_)
    : QDialog(principale_, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                               Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      profilo(profilo_), principale(principale_) {
    setObjectName(QStringLiteral("Informazioni"));
    PaletteProgramma::applica(this);
    setWindowTitle(QStringLiteral("Informazioni"));
    setModal(true);
    // Narrow enough for the longest line to fit beside the mark, as in the main window.
    QFont carattere(QStringLiteral("Arial"));
    carattere.setStyleHint(QFont::SansSerif);
    carattere.setPointSizeF(8.25);
    setFont(carattere);
    setFixedSize(Twips::aPixel(larghezza), Twips::aPixel(altezza(profilo)));
    QPalette p = palette();
    p.setColor(QPalette::Window, ColoreBgr::aQColor(0xC0C0C0));
    setPalette(p);
    setAutoFillBackground(true);
    const QImage marchio = DisegniInformazioni::marchio();
    setWindowIcon(QPixmap::fromImage(marchio));

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setGeometry(rettangoloTwips(210, 3090, 1005, 375));
    // Not the dialog's default button, which Enter would press wherever the focus is.
    Command1->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this, [this] { close(); });

    Image2 = immagine(marchio, rettangoloTwips(30, 360, 1215, 1185), this);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(Twips::aPixel(1380), Twips::aPixel(420));
    QPalette pl = Label1->palette();
    pl.setColor(QPalette::Window, ColoreBgr::aQColor(0xC0C0C0));
    pl.setColor(QPalette::WindowText, ColoreBgr::aQColor(0xC00000));
    Label1->setPalette(pl);
    Label1->setAutoFillBackground(true);

    // A rule two pixels thick, centred on its line.
    Line1 = new QFrame(this);
    Line1->setGeometry(Twips::aPixel(150), Twips::aPixel(1890) - 1,
                       Twips::aPixel(4050) - Twips::aPixel(150), 2);
    QPalette nero = Line1->palette();
    nero.setColor(QPalette::Window, Qt::black);
    Line1->setPalette(nero);
    Line1->setAutoFillBackground(true);

    Image1 = immagine(DisegniInformazioni::logo(), rettangoloTwips(2040, 2550, 2355, 1035), this);

    Command1->setFocus();
}

void Informazioni::Form_Load() {
    PosizioneFinestra::centraSulloSchermo(this, larghezza, altezza(profilo), principale);
    // The text is there even where no activation comes (a window manager may refuse it).
    scriviTesto();
    PuntatoreMouse::imposta(PuntatoreMouse::predefinito);
}

QString Informazioni::testoInformazioni() {
    const QString separatore = QString(QChar(13)) + QChar(10);
    QString testo = QStringLiteral("Software Quorvane SMS vers. 1.1") + separatore +
                    QStringLiteral("Per la programmazione di periferiche") + separatore +
                    QStringLiteral("Quorvane SMS.");
    testo += separatore + QStringLiteral("Vers. per Windows 95 (32 bit).");
    testo += separatore + separatore + QString::fromUtf8("© 2026 Quorvane Elettronica");
    return testo;
}

// Written whole each time, so the text never grows.
void Informazioni::scriviTesto() {
    Label1->setText(testoInformazioni());
    Label1->adjustSize();
}

void Informazioni::Form_Activate() {
    Label1->setAutoFillBackground(false);
    scriviTesto();
}

void Informazioni::changeEvent(QEvent* evento) {
    QDialog::changeEvent(evento);
    if (evento->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

void Informazioni::keyPressEvent(QKeyEvent* evento) {
    if (evento->matches(QKeySequence::Cancel)) {
        evento->accept();
        return;
    }
    // Enter presses "OK" while it has the focus, as Space does.
    if ((evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) &&
        Command1->hasFocus()) {
        Command1->click();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void Informazioni::Form_Unload() {
    PuntatoreMouse::imposta(PuntatoreMouse::clessidra);
}

void Informazioni::done(int risultato) {
    Form_Unload();
    QDialog::done(risultato);
}
