// The progress window: layout, status line, unloading and "Annulla".
#include "link/statoFrm.h"

#include "platform/PaletteProgramma.h"
#include "platform/PosizioneFinestra.h"
#include "platform/PuntatoreMouse.h"
#include "platform/SSPanel.h"
#include "platform/Twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int larghezza = 4590, altezza = 1950; // twips
// Label1 was laid out at 2100 with the width of its design caption.
constexpr int centroLabel1 = 2100 + 495 / 2, topLabel1 = 1020, altezzaLabel1 = 195;

using PosizioneFinestra::fontDialogo;
using PosizioneFinestra::rettangoloTwips;

} // namespace

statoFrm::statoFrm(QWidget* principale_, std::function<void()> annulla_)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      principale(principale_), annulla(std::move(annulla_)) {
    setObjectName(QStringLiteral("statoFrm"));
    PaletteProgramma::applica(this);
    setWindowTitle(QString(17, QLatin1Char(' ')));
    setFont(fontDialogo());
    setFixedSize(Twips::aPixel(larghezza), Twips::aPixel(altezza));

    SSPanel1 = new SSPanel(this);
    SSPanel1->setGeometry(rettangoloTwips(180, 360, 4215, 345));
    SSPanel1->setFont(fontDialogo(true));
    SSPanel1->impostaColoreTesto(0x000000);
    SSPanel1->impostaColoreSfondo(0xFFFFFF);

    Label1 = new QLabel(this);
    Label1->setAlignment(Qt::AlignCenter);
    scriviStato(QStringLiteral("Label1"));

    Command1 = new QPushButton(QStringLiteral("Annulla"), this);
    Command1->setGeometry(rettangoloTwips(1770, 1410, 1125, 345));
    // Enter presses the button only while it has the focus.
    Command1->setAutoDefault(true);
    connect(Command1, &QPushButton::clicked, this, &statoFrm::Command1_Click);

    PosizioneFinestra::davantiA(this, principale);
}

statoFrm::~statoFrm() = default;

void statoFrm::Form_Load() {
    PosizioneFinestra::centraSulloSchermo(this, larghezza, altezza, principale);
    PuntatoreMouse::imposta(PuntatoreMouse::predefinito);
}

void statoFrm::scriviStato(const QString& testo) {
    Label1->setText(testo);
    const int w = Label1->sizeHint().width();
    Label1->setGeometry(Twips::aPixel(centroLabel1) - w / 2, Twips::aPixel(topLabel1), w,
                        std::max(Label1->sizeHint().height(), Twips::aPixel(altezzaLabel1)));
}

void statoFrm::Command1_Click() {
    if (annulla) annulla();
}

void statoFrm::Form_Unload() {
    if (!principale) return;
    principale->setEnabled(true);
    // As the owner of a closing window does: not every window manager hands the activation
    // back, and the main window's activation is what restores the pointer. Minimised with this
    // window, the main window comes back first, before any message of the transfer's end.
    PosizioneFinestra::riportaEAttiva(principale);
}

void statoFrm::scarica() {
    if (inScarico) return;
    inScarico = true;
    Form_Unload();
    close();
    // Unloading may come from the window's own button: the object goes once that has returned.
    deleteLater();
}

void statoFrm::closeEvent(QCloseEvent* evento) {
    if (inScarico)
        evento->accept();
    else
        evento->ignore();
}
