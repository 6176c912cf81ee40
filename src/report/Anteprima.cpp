// Anteprima: building the window, its load for each build, closing.
#include "report/Anteprima.h"

#include "platform/BarraScorrimento.h"
#include "platform/CasellaImmagine.h"
#include "platform/ColoreBgr.h"
#include "platform/PaletteProgramma.h"
#include "platform/PosizioneFinestra.h"
#include "platform/PuntatoreMouse.h"
#include "platform/Twips.h"
#include "report/FigureStampa.h"

#include <QCloseEvent>
#include <QFrame>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <cmath>

namespace {

void sfondo(QWidget* w, const QColor& colore) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colore);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

CasellaImmagine* paginaAnteprima(QWidget* tela) {
    auto* p = new CasellaImmagine(tela);
    p->impostaBordo(true);
    p->impostaColori(tela->palette().color(QPalette::Base), tela->palette().color(QPalette::Text));
    p->setCursor(puntatoreLente());
    return p;
}

} // namespace

Anteprima::Anteprima(Profilo profilo_, const DatiStampa& datiStampa_,
                     std::function<void()> mostraStampa_, QWidget* finestraPrincipale_)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                           Qt::WindowCloseButtonHint),
      profilo(profilo_), datiStampa(datiStampa_), mostraStampa(std::move(mostraStampa_)),
      finestraPrincipale(finestraPrincipale_), geometria(geometriaAnteprima(profilo_)) {
    setAttribute(Qt::WA_DeleteOnClose);
    costruisci();
    // The main window's: minimised and restored with it, in front of it, holding the keyboard.
    PosizioneFinestra::davantiA(this, finestraPrincipale);
}

void Anteprima::costruisci() {
    PaletteProgramma::applica(this);
    setWindowTitle(QStringLiteral("Anteprima di stampa"));
    setWindowIcon(iconaAnteprima());
    sfondo(this, ColoreBgr::aQColor(0xC0C0C0));
    setGeometry(Twips::aPixel(geometria.finestra.left), Twips::aPixel(geometria.finestra.top),
                Twips::aPixel(geometria.finestra.width), Twips::aPixel(geometria.finestra.height));

    Frame1 = new QFrame(this);
    Frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    const std::array<QString, 6> testi = {
        QStringLiteral("&Chiudi"),  QStringLiteral("&Precedente"), QStringLiteral("&Successivo"),
        QStringLiteral("Zoom &In"), QStringLiteral("Zoom &Out"),   QStringLiteral("S&tampa")};
    for (std::size_t i = 0; i < Command1.size(); ++i) {
        Command1[i] = new QPushButton(testi[i], i < 3 ? static_cast<QWidget*>(this) : Frame1);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(int(i)); });
    }
    // "&Chiudi" is the cancel button.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, [this] { Command1_Click(0); });

    Picture2 = new QFrame(this);
    Picture2->setFrameStyle(QFrame::Box | QFrame::Plain);
    Picture2->setLineWidth(1);
    sfondo(Picture2, ColoreBgr::aQColor(0x808080));
    internoPicture2 = new QWidget(Picture2);

    // Each shadow is made before its page, so that it lies behind it on the canvas.
    Picture3 = new QWidget(internoPicture2);
    sfondo(Picture3, ColoreBgr::aQColor(0x808080));
    Shape1 = new QFrame(Picture3);
    sfondo(Shape1, ColoreBgr::aQColor(0x000040));
    Picture1 = paginaAnteprima(Picture3);

    Picture7 = new QWidget(internoPicture2);
    sfondo(Picture7, ColoreBgr::aQColor(0x808080));
    Picture7->hide();
    Shape2 = new QFrame(Picture7);
    Shape2->setFrameStyle(QFrame::Box | QFrame::Plain);
    sfondo(Shape2, ColoreBgr::aQColor(0x000000));
    {
        QPalette p = Shape2->palette();
        p.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));
        Shape2->setPalette(p);
    }
    Picture8 = paginaAnteprima(Picture7);

    // In front of the canvases, which in the 640x480 build reach under them.
    auto* barra = new BarraScorrimento(Qt::Vertical, internoPicture2);
    VScroll1 = barra;
    VScroll1->setRange(0, 16500);
    VScroll1->setSingleStep(int(passoPiccoloProgetto));
    VScroll1->setPageStep(int(passoGrande));
    // The canvas moves when the thumb is dropped, not while it is dragged.
    VScroll1->setTracking(false);
    // In the Tab order after the buttons (the bar takes the focus from Tab and a click and shows
    // it round its thumb): the arrows, Page Up, Page Down, Home and End scroll.
    connect(VScroll1, &QScrollBar::valueChanged, this, &Anteprima::VScroll1_Change);
    // Tab goes as the controls stand: the buttons left to right, "&Chiudi" last of them, then
    // the bar below them.
    const std::array<QWidget*, 7> catena = {Command1[1], Command1[2], Command1[3], Command1[4],
                                            Command1[5], Command1[0], VScroll1};
    for (std::size_t i = 1; i < catena.size(); ++i)
        QWidget::setTabOrder(catena[i - 1], catena[i]);

    for (std::size_t i = 0; i < 2; ++i) {
        Picture5[i] = new CasellaImmagine(internoPicture2);
        Picture5[i]->impostaFigura(frecciaPagina(true, i == 1), true);
        Picture5[i]->hide();
        Picture6[i] = new CasellaImmagine(internoPicture2);
        Picture6[i]->impostaFigura(frecciaPagina(false, i == 1), true);
        Picture6[i]->hide();
    }
    for (std::size_t i = 0; i < 2; ++i) {
        Picture4[i] = new CasellaImmagine(internoPicture2);
        Picture4[i]->impostaFigura((i == 0 ? Picture5 : Picture6)[0]->figura(), true);
        const int indice = int(i);
        connect(Picture4[i], &CasellaImmagine::MouseDown, this,
                [this, indice] { Picture4_MouseDown(indice); });
        connect(Picture4[i], &CasellaImmagine::MouseUp, this,
                [this, indice] { Picture4_MouseUp(indice); });
        connect(Picture4[i], &CasellaImmagine::Click, this,
                [this, indice] { Picture4_Click(indice); });
    }
    connect(Picture1, &CasellaImmagine::Click, this, [this] { Command1_Click(3); });
    connect(Picture8, &CasellaImmagine::Click, this, [this] { Command1_Click(4); });

    posizionaTutto();
    for (QPushButton* b : {Command1[0], Command1[1], Command1[2]})
        b->raise();
    // The wheel over the pages, their canvases and the viewport scrolls as over the bar.
    for (QWidget* w : {static_cast<QWidget*>(Picture2), internoPicture2, Picture3, Picture7,
                       static_cast<QWidget*>(Picture1), static_cast<QWidget*>(Picture8)})
        barra->prendiRotellaDa(w);
}

void Anteprima::posiziona(QWidget* controllo, const PostoTwips& p) {
    controllo->setGeometry(Twips::aPixel(p.left), Twips::aPixel(p.top), Twips::aPixel(p.width),
                           Twips::aPixel(p.height));
}

void Anteprima::posizionaTutto() {
    const GeometriaAnteprima& g = geometria;
    for (std::size_t i = 0; i < Command1.size(); ++i)
        posiziona(Command1[i], g.command1[i]);
    posiziona(Frame1, g.frame1);
    posiziona(Picture2, g.picture2);
    internoPicture2->setGeometry(Picture2->contentsRect());
    posiziona(Picture3, g.picture3);
    posiziona(Picture1, g.picture1);
    posiziona(Shape1, g.shape1);
    posiziona(Picture7, g.picture7);
    posiziona(Picture8, g.picture8);
    posiziona(Shape2, g.shape2);
    posiziona(VScroll1, g.vscroll1);
    // The arrows and their stores keep the size of their images.
    for (std::size_t i = 0; i < 2; ++i) {
        Picture4[i]->move(Twips::aPixel(g.picture4[i].left), Twips::aPixel(g.picture4[i].top));
        Picture5[i]->move(Twips::aPixel(g.picture5[i].left), Twips::aPixel(g.picture5[i].top));
        Picture6[i]->move(Twips::aPixel(g.picture6[i].left), Twips::aPixel(g.picture6[i].top));
    }
}

void Anteprima::altezzeTele() {
    geometria.picture3.height = geometria.picture1.height + geometria.extraPicture3;
    geometria.picture7.height = geometria.picture8.height + geometria.extraPicture7;
}

// The canvas's height less the viewport's, both outer. A canvas shorter than the viewport
// gives no range: the bar then stays at 0 instead of holding a maximum below its minimum.
void Anteprima::intervalloScorrimento(const PostoTwips& tela) {
    const long massimo = std::lround(tela.height - geometria.picture2.height);
    VScroll1->setMaximum(int(std::max(0L, massimo)));
}

// The 640x480 build stretches the viewport to the maximised window; divisions are exact.
void Anteprima::adattaAllaFinestra() {
    GeometriaAnteprima& g = geometria;
    const QSize esterno = PosizioneFinestra::esternoMassimizzato(this);
    const double larghezza = Twips::daPixel(esterno.width());
    const double altezza = Twips::daPixel(esterno.height());
    const double larghezzaFreccia = Twips::daPixel(Picture4[0]->width());
    const double altezzaFreccia = Twips::daPixel(Picture4[0]->height());
    g.frame1.width = larghezza - 225;
    g.picture2.width = larghezza - 225;
    g.picture2.height = altezza - 1400;
    g.vscroll1.left = g.picture2.left + g.picture2.width - 375;
    g.vscroll1.height = g.picture2.height - 2 * larghezzaFreccia - 20;
    g.picture3.width = g.picture2.width;
    g.picture7.width = g.picture2.width;
    altezzeTele();
    intervalloScorrimento(g.picture3);
    g.picture1.left = (g.picture3.width - g.picture1.width) / 2 - g.vscroll1.width;
    g.shape1.left = g.picture1.left + 100;
    g.picture8.left = (g.picture7.width - g.picture8.width) / 2 - g.vscroll1.width;
    g.shape2.left = g.picture8.left + 120;
    for (PostoTwips& freccia : g.picture4)
        freccia.left = g.vscroll1.left;
    g.picture4[0].top = g.vscroll1.height;
    g.picture4[1].top = g.picture4[0].top + altezzaFreccia;
    posizionaTutto();
}

void Anteprima::Form_Load() {
    vistaIntera = 1;
    paginaCorrente = 1;
    geometria.picture3.top = 0;
    geometria.picture7.top = 0;
    if (!geometria.adattaAllaFinestra) {
        altezzeTele();
        posizionaTutto();
        intervalloScorrimento(geometria.picture3);
        mostraMassimizzata();
    } else {
        posizionaTutto();
        mostraMassimizzata();
        adattaAllaFinestra();
    }
    Picture1->impostaFont(QStringLiteral("Courier New"), 6);
    Picture8->impostaFont(QStringLiteral("Courier New"), 6);
    PrevZoomOut1();
    PuntatoreMouse::imposta(PuntatoreMouse::predefinito);
}

// Restored, the window has its design place and inner size.
void Anteprima::mostraMassimizzata() {
    const PostoTwips& f = geometria.finestra;
    PosizioneFinestra::mostraMassimizzata(this, {Twips::aPixel(f.left), Twips::aPixel(f.top)},
                                          {Twips::aPixel(f.width), Twips::aPixel(f.height)});
}

void Anteprima::closeEvent(QCloseEvent* evento) {
    Form_Unload();
    evento->accept();
}

void Anteprima::Form_Unload() {
    PuntatoreMouse::imposta(PuntatoreMouse::clessidra);
    finestraPrincipale->setEnabled(true);
    // The main window's activation restores the pointer. Not every window manager hands the
    // activation back; and a main window that holds it already (given back by a window that
    // closed over it) gets no new one, so the pointer is restored here as it would do.
    if (finestraPrincipale->isActiveWindow())
        PuntatoreMouse::imposta(PuntatoreMouse::predefinito);
    else
        PosizioneFinestra::riportaEAttiva(finestraPrincipale);
}
