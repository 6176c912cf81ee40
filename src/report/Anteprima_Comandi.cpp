// Anteprima: the buttons, the page pictures, the arrows, scrolling and the four page drawings.
#include "report/Anteprima.h"

#include "platform/CasellaImmagine.h"
#include "platform/PuntatoreMouse.h"
#include "platform/Twips.h"
#include "report/DisegnoReport.h"

#include <QScrollBar>

void Anteprima::Command1_Click(int Index) {
    switch (Index) {
    case 0:
        close();
        break;
    case 1:
        mostraPagina(1);
        break;
    case 2:
        mostraPagina(2);
        break;
    case 3:
        mostraVista(0);
        break;
    case 4:
        mostraVista(1);
        break;
    case 5:
        setEnabled(false);
        PuntatoreMouse::imposta(PuntatoreMouse::clessidra);
        mostraStampa();
        setEnabled(true);
        break;
    default:
        break;
    }
}

// The page is set before the view is looked at; the scroll bar is left alone.
void Anteprima::mostraPagina(int pagina) {
    paginaCorrente = pagina;
    if (vistaIntera == 1) {
        Picture1->Cls();
        pagina == 1 ? PrevZoomOut1() : PrevZoomOut2();
    } else {
        Picture8->Cls();
        pagina == 1 ? PrevZoomIn1() : PrevZoomIn2();
    }
}

// The view is set first, so that every scroll change that follows moves the canvas now shown.
// Scrolling runs once more after the value is set to 0, which changes nothing when it was 0.
void Anteprima::mostraVista(int vista) {
    vistaIntera = vista;
    const bool intera = vista == 1;
    Picture7->setVisible(!intera);
    Picture3->setVisible(intera);
    intervalloScorrimento(intera ? posti().picture3 : posti().picture7);
    const double passo = intera ? posti().passoPiccoloIntera : posti().passoPiccoloZoom;
    if (passo > 0) VScroll1->setSingleStep(int(passo));
    VScroll1->setValue(VScroll1->minimum());
    VScroll1_Change();
    if (intera) {
        Picture1->Cls();
        paginaCorrente == 1 ? PrevZoomOut1() : PrevZoomOut2();
    } else {
        Picture8->Cls();
        paginaCorrente == 1 ? PrevZoomIn1() : PrevZoomIn2();
    }
}

// Only the canvas shown moves; nothing is drawn again.
void Anteprima::VScroll1_Change() {
    const bool intera = vistaIntera == 1;
    PostoTwips& tela = intera ? geometria.picture3 : geometria.picture7;
    tela.top = -VScroll1->value();
    posiziona(intera ? Picture3 : Picture7, tela);
}

// Which mouse button, the shift keys and the position do not matter.
void Anteprima::Picture4_MouseDown(int Index) {
    Picture4[std::size_t(Index)]->impostaFigura((Index == 0 ? Picture5 : Picture6)[1]->figura());
}

void Anteprima::Picture4_MouseUp(int Index) {
    Picture4[std::size_t(Index)]->impostaFigura((Index == 0 ? Picture5 : Picture6)[0]->figura());
}

void Anteprima::Picture4_Click(int Index) {
    Command1_Click(Index == 0 ? 1 : 2);
}

void Anteprima::PrevZoomIn1() {
    DisegnaPagina(*Picture8, impaginazioneZoom(profilo), 1, datiStampa);
}
void Anteprima::PrevZoomIn2() {
    DisegnaPagina(*Picture8, impaginazioneZoom(profilo), 2, datiStampa);
}
void Anteprima::PrevZoomOut1() {
    DisegnaPagina(*Picture1, impaginazioneIntera(profilo), 1, datiStampa);
}
void Anteprima::PrevZoomOut2() {
    DisegnaPagina(*Picture1, impaginazioneIntera(profilo), 2, datiStampa);
}
