// The print preview: one report page at a time, whole or zoomed, scrolled, printed from here.
#pragma once

#include "record/Profilo.h"
#include "report/DatiStampa.h"
#include "report/GeometriaAnteprima.h"

#include <QWidget>
#include <array>
#include <functional>

class CasellaImmagine;
class QFrame;
class QPushButton;
class QScrollBar;

class Anteprima : public QWidget {
    Q_OBJECT
public:
    // datiStampa is read at every drawing; mostraStampa shows the printing window without
    // waiting for it; finestraPrincipale is enabled again when the preview closes.
    Anteprima(Profilo profilo, const DatiStampa& datiStampa, std::function<void()> mostraStampa,
              QWidget* finestraPrincipale);

    void Form_Load();
    void Command1_Click(int Index);

    // Each draws one page over what its picture holds, without clearing it.
    void PrevZoomIn1();
    void PrevZoomIn2();
    void PrevZoomOut1();
    void PrevZoomOut2();

    int vistaIntera = 1; // 1 whole page, 0 zoomed
    int paginaCorrente = 1;

    std::array<QPushButton*, 6> Command1{};
    QFrame* Frame1 = nullptr;
    QFrame* Picture2 = nullptr;  // the viewport
    QWidget* Picture3 = nullptr; // the whole-page canvas
    CasellaImmagine* Picture1 = nullptr;
    QFrame* Shape1 = nullptr;
    QWidget* Picture7 = nullptr; // the zoomed canvas
    CasellaImmagine* Picture8 = nullptr;
    QFrame* Shape2 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    std::array<CasellaImmagine*, 2> Picture4{}; // previous and next page arrows
    std::array<CasellaImmagine*, 2> Picture5{}; // the previous-page arrow, raised and pressed
    std::array<CasellaImmagine*, 2> Picture6{}; // the next-page arrow, raised and pressed

    // Places in twips as the load left them, each in its container.
    const GeometriaAnteprima& posti() const { return geometria; }

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void costruisci();
    void posiziona(QWidget* controllo, const PostoTwips& posto);
    void posizionaTutto();
    void altezzeTele();
    void adattaAllaFinestra();
    void mostraMassimizzata();
    void intervalloScorrimento(const PostoTwips& tela);
    void mostraVista(int vista);
    void mostraPagina(int pagina);

    void Form_Unload();
    void VScroll1_Change();
    void Picture4_MouseDown(int Index);
    void Picture4_MouseUp(int Index);
    void Picture4_Click(int Index);

    Profilo profilo;
    const DatiStampa& datiStampa;
    std::function<void()> mostraStampa;
    QWidget* finestraPrincipale;
    GeometriaAnteprima geometria;
    QWidget* internoPicture2 = nullptr;
};
