// The preview on the offscreen platform, both builds: load, the state table through buttons,
// page clicks and arrows, scrolling, closing.
#include "report/ProvaReport.h"

#include "platform/CasellaImmagine.h"
#include "platform/PuntatoreMouse.h"
#include "platform/Twips.h"
#include "support/FinestreAperte.h"
#include "support/RegistroPuntatore.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWindow>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

// Found by the test framework through the argument's namespace, so not in the unnamed one.
static void PrintTo(Profilo profilo, std::ostream* os) {
    *os << (profilo == Profilo::Quorvane1 ? "Quorvane1" : "Quorvane2");
}

namespace {

// A state of the preview: its view and its page.
struct Stato {
    int vista;
    int pagina;
};

class AnteprimaTest : public testing::TestWithParam<Profilo> {
protected:
    void SetUp() override {
        a = prova.apriAnteprima();
        ASSERT_NE(a, nullptr);
        // Each page alone on each picture, drawn by the window's own methods, then put back
        // as the load left it.
        a->Picture1->Cls();
        a->PrevZoomOut2();
        intera[2] = a->Picture1->immagine();
        a->Picture1->Cls();
        a->PrevZoomOut1();
        intera[1] = a->Picture1->immagine();
        for (int p : {1, 2}) {
            a->Picture8->Cls();
            p == 1 ? a->PrevZoomIn1() : a->PrevZoomIn2();
            zoom[p] = a->Picture8->immagine();
        }
        a->Picture8->Cls();
    }

    bool quorvane1() const { return GetParam() == Profilo::Quorvane1; }

    // The rule of the load: canvas height less the viewport's, never below the minimum.
    int intervallo(double altezzaPagina, double extra) const {
        return std::max(0, int(std::lround(altezzaPagina + extra - a->posti().picture2.height)));
    }
    int intervalloIntera() const {
        return quorvane1() ? intervallo(5500, 300) : intervallo(7245, 400);
    }
    int intervalloZoom() const { return quorvane1() ? intervallo(11500, 1800) : 7145; }

    void verificaStato(Stato s, const char* dove) {
        SCOPED_TRACE(dove);
        EXPECT_EQ(a->vistaIntera, s.vista);
        EXPECT_EQ(a->paginaCorrente, s.pagina);
        EXPECT_EQ(a->Picture3->isVisible(), s.vista == 1);
        EXPECT_EQ(a->Picture7->isVisible(), s.vista == 0);
        if (s.vista == 1)
            EXPECT_TRUE(a->Picture1->immagine() == intera[s.pagina]) << "whole page " << s.pagina;
        else
            EXPECT_TRUE(a->Picture8->immagine() == zoom[s.pagina]) << "zoomed page " << s.pagina;
    }

    void verificaInCima(int massimo) {
        EXPECT_EQ(a->VScroll1->maximum(), massimo);
        EXPECT_EQ(a->VScroll1->value(), 0);
        EXPECT_EQ((a->vistaIntera == 1 ? a->Picture3 : a->Picture7)->y(), 0);
    }

    static void clic(QWidget* w, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseClick(w, b, Qt::NoModifier, QPoint(w->width() / 2, w->height() / 2));
    }

    ProvaReport prova{GetParam()};
    Anteprima* a = nullptr;
    std::array<QImage, 3> intera, zoom;
};

// The window manager's close request, as it reaches a window on the screen; true when the
// window let itself be closed.
bool chiudiDalGestore(QWidget& finestra) {
    QCloseEvent richiesta;
    QCoreApplication::sendEvent(finestra.windowHandle(), &richiesta);
    return richiesta.isAccepted();
}

std::string nomeProfilo(const testing::TestParamInfo<Profilo>& i) {
    return i.param == Profilo::Quorvane1 ? "Quorvane1" : "Quorvane2";
}

} // namespace

TEST_P(AnteprimaTest, LoadShowsTheWholeFirstPageMaximisedWithTheMainWindowDisabled) {
    EXPECT_EQ(a->windowTitle(), QStringLiteral("Anteprima di stampa"));
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(a->windowState() & Qt::WindowMaximized);
    EXPECT_FALSE(a->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(a->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(prova.form.isEnabled());
    EXPECT_TRUE(a->isEnabled());
    EXPECT_EQ(PuntatoreMouse::valore(), PuntatoreMouse::predefinito);

    const std::array<const char*, 6> testi = {"&Chiudi",  "&Precedente", "&Successivo",
                                              "Zoom &In", "Zoom &Out",   "S&tampa"};
    for (std::size_t i = 0; i < testi.size(); ++i)
        EXPECT_EQ(a->Command1[i]->text(), QString::fromUtf8(testi[i]));

    verificaStato({1, 1}, "load");
    verificaInCima(intervalloIntera());
    EXPECT_EQ(a->VScroll1->singleStep(), 100);
    EXPECT_EQ(a->VScroll1->pageStep(), 1000);
    EXPECT_FALSE(intera[1] == intera[2]);
    EXPECT_FALSE(zoom[1] == zoom[2]);
    // Both pictures in Courier New; the arrows raised.
    EXPECT_EQ(a->Picture1->fontDisegno().family(), QStringLiteral("Courier New"));
    EXPECT_TRUE(a->Picture4[0]->figura() == a->Picture5[0]->figura());
    EXPECT_TRUE(a->Picture4[1]->figura() == a->Picture6[0]->figura());
    EXPECT_FALSE(a->Picture5[0]->figura() == a->Picture5[1]->figura());
    EXPECT_EQ(a->Picture4[0]->size(), QSize(18, 18));
    EXPECT_EQ(a->Picture1->cursor().hotSpot(), QPoint(0, 0));
    EXPECT_EQ(a->Picture1->cursor().pixmap().size(), QSize(32, 32));
}

TEST_P(AnteprimaTest, StateTableThroughButtonsPagesAndArrows) {
    a->Command1[2]->click();
    verificaStato({1, 2}, "Successivo");
    a->Command1[1]->click();
    verificaStato({1, 1}, "Precedente");
    a->Command1[1]->click();
    verificaStato({1, 1}, "Precedente again redraws the same page alone");
    clic(a->Picture4[1]);
    verificaStato({1, 2}, "next-page arrow");
    verificaInCima(intervalloIntera());

    a->Command1[3]->click();
    verificaStato({0, 2}, "Zoom In draws the current page");
    verificaInCima(intervalloZoom());
    EXPECT_EQ(a->VScroll1->singleStep(), quorvane1() ? 500 : 100);
    EXPECT_EQ(a->VScroll1->pageStep(), 1000);

    // A page change keeps the scroll position.
    a->VScroll1->setValue(1000);
    EXPECT_EQ(a->Picture7->y(), -Twips::aPixel(1000));
    clic(a->Picture4[0]);
    verificaStato({0, 1}, "previous-page arrow");
    EXPECT_EQ(a->VScroll1->value(), 1000);
    EXPECT_EQ(a->Picture7->y(), -Twips::aPixel(1000));

    // Zoom In on the zoomed view goes back to the top and draws again.
    a->Command1[3]->click();
    verificaStato({0, 1}, "Zoom In again");
    verificaInCima(intervalloZoom());

    a->VScroll1->setValue(500);
    clic(a->Picture8);
    verificaStato({1, 1}, "click on the zoomed page");
    verificaInCima(intervalloIntera());
    EXPECT_EQ(a->VScroll1->singleStep(), 100);
    // The hidden view keeps its canvas where it was until it comes back.
    EXPECT_EQ(a->Picture7->y(), -Twips::aPixel(500));

    clic(a->Picture1);
    verificaStato({0, 1}, "click on the whole page");
    verificaInCima(intervalloZoom());
    a->Command1[2]->click();
    verificaStato({0, 2}, "Successivo zoomed");
    a->Command1[4]->click();
    verificaStato({1, 2}, "Zoom Out after Successivo shows page 2");
    verificaInCima(intervalloIntera());
    a->Command1[4]->click();
    verificaStato({1, 2}, "Zoom Out again");
}

TEST_P(AnteprimaTest, ScrollingMovesTheZoomedCanvasOnlyWhenTheThumbIsReleased) {
    a->Command1[3]->click();
    QScrollBar* bar = a->VScroll1;
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    const int passo = quorvane1() ? 500 : 100;
    EXPECT_EQ(bar->value(), passo);
    EXPECT_EQ(a->Picture7->y(), -Twips::aPixel(passo));
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(bar->value(), passo + 1000);
    EXPECT_EQ(a->Picture7->y(), -Twips::aPixel(passo + 1000));

    const int rilascio = 2000;
    ASSERT_GE(bar->maximum(), rilascio);
    bar->setSliderDown(true);
    bar->setSliderPosition(rilascio);
    EXPECT_EQ(a->Picture7->y(), -Twips::aPixel(passo + 1000)) << "not while dragging";
    bar->setSliderDown(false);
    EXPECT_EQ(bar->value(), rilascio);
    EXPECT_EQ(a->Picture7->y(), -Twips::aPixel(rilascio));
    EXPECT_EQ(a->Picture3->y(), 0) << "only the canvas shown moves";
}

// A keyboard user reaches the bar with Tab and scrolls the zoomed page with the keys the bar
// takes; the wheel over the page scrolls it too.
TEST_P(AnteprimaTest, TheKeyboardAndTheWheelOverThePageScrollTheZoomedPage) {
    a->Command1[3]->click();
    a->activateWindow();
    ASSERT_TRUE(attendiAttiva(a));
    // Tab goes in screen order: the buttons left to right, then the bar below them.
    const std::vector<QWidget*> catena = {a->Command1[1], a->Command1[2], a->Command1[3],
                                          a->Command1[4], a->Command1[5], a->Command1[0],
                                          a->VScroll1};
    a->Command1[1]->setFocus();
    for (std::size_t i = 1; i <= catena.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), catena[i % catena.size()]) << "Tab " << i;
    }
    for (std::size_t i = catena.size(); i > 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), catena[i - 1]) << "Shift+Tab " << i;
    }
    a->Command1[0]->setFocus();
    QTest::keyClick(a->Command1[0], Qt::Key_Tab);
    ASSERT_EQ(a->focusWidget(), a->VScroll1) << "after the buttons in the Tab order";
    // The bar shows that it has the keyboard.
    const QImage conFuoco = a->VScroll1->grab().toImage();
    a->Command1[5]->setFocus();
    EXPECT_NE(a->VScroll1->grab().toImage(), conFuoco);
    a->VScroll1->setFocus(Qt::TabFocusReason);

    const int passo = quorvane1() ? 500 : 100, massimo = intervalloZoom();
    struct Caso {
        Qt::Key tasto;
        int valore;
    };
    const Caso casi[] = {
        {Qt::Key_Down, passo},  {Qt::Key_PageDown, passo + 1000}, {Qt::Key_Up, 1000},
        {Qt::Key_End, massimo}, {Qt::Key_PageDown, massimo},      {Qt::Key_Home, 0},
        {Qt::Key_Up, 0}};
    for (const Caso& c : casi) {
        QTest::keyClick(a->VScroll1, c.tasto);
        EXPECT_EQ(a->VScroll1->value(), c.valore) << c.tasto;
        EXPECT_EQ(a->Picture7->y(), -Twips::aPixel(c.valore)) << c.tasto;
    }

    // A notch of the wheel down, over the page, moves the canvas by the bar's steps.
    const QPointF dove = a->Picture8->rect().center();
    QWheelEvent rotella(dove, a->Picture8->mapToGlobal(dove), QPoint(), QPoint(0, -120),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(a->Picture8, &rotella);
    EXPECT_GT(a->VScroll1->value(), 0);
    EXPECT_EQ(a->Picture7->y(), -Twips::aPixel(a->VScroll1->value()));
}

TEST_P(AnteprimaTest, ArrowsLookPressedWhileAnyButtonIsDownAndOnlyAClickTurnsThePage) {
    for (std::size_t i : {1u, 0u}) {
        const auto& immagini = i == 0 ? a->Picture5 : a->Picture6;
        CasellaImmagine* freccia = a->Picture4[i];
        const QPoint centro(9, 9);
        for (Qt::MouseButton b : {Qt::RightButton, Qt::LeftButton}) {
            const int prima = a->paginaCorrente;
            QTest::mousePress(freccia, b, Qt::NoModifier, centro);
            EXPECT_TRUE(freccia->figura() == immagini[1]->figura()) << "pressed";
            EXPECT_EQ(a->paginaCorrente, prima);
            QTest::mouseRelease(freccia, b, Qt::NoModifier, centro);
            EXPECT_TRUE(freccia->figura() == immagini[0]->figura()) << "raised";
            EXPECT_EQ(a->paginaCorrente, b == Qt::LeftButton ? (i == 0 ? 1 : 2) : prima);
        }
    }
}

// The 800x600 build keeps its design layout.
class AnteprimaQuorvane1 : public AnteprimaTest {};

TEST_P(AnteprimaQuorvane1, LaysTheViewportOutToTheWindow) {
    const double w = Twips::daPixel(a->frameGeometry().width());
    const double h = Twips::daPixel(a->frameGeometry().height());
    EXPECT_EQ(a->Picture2->width(), Twips::aPixel(w - 225));
    EXPECT_EQ(a->Picture2->height(), Twips::aPixel(h - 1400));
    EXPECT_EQ(a->Frame1->width(), Twips::aPixel(w - 225));
    EXPECT_EQ(a->Picture3->width(), a->Picture2->width());
    EXPECT_EQ(a->Picture7->width(), a->Picture2->width());
    // The bar at the viewport's right, the two arrows right under it.
    EXPECT_EQ(a->VScroll1->x(), Twips::aPixel(60 + (w - 225) - 375));
    EXPECT_EQ(a->VScroll1->height(), Twips::aPixel(h - 1400 - 2 * 270 - 20));
    EXPECT_EQ(a->Picture4[0]->pos(), QPoint(a->VScroll1->x(), a->VScroll1->height()));
    EXPECT_EQ(a->Picture4[1]->pos(), QPoint(a->VScroll1->x(), a->VScroll1->height() + 18));
    EXPECT_EQ(a->Picture1->x(), Twips::aPixel((w - 225 - 4800) / 2 - 270));
    EXPECT_EQ(a->Shape1->x(), Twips::aPixel((w - 225 - 4800) / 2 - 270 + 100));
    EXPECT_EQ(a->Picture8->x(), Twips::aPixel((w - 225 - 8500) / 2 - 270));
    EXPECT_EQ(a->Shape2->x(), Twips::aPixel((w - 225 - 8500) / 2 - 270 + 120));
    // In front of the canvases.
    EXPECT_GT(a->VScroll1->parentWidget()->children().indexOf(a->VScroll1),
              a->VScroll1->parentWidget()->children().indexOf(a->Picture3));
}

TEST_P(AnteprimaTest, ADoubleClickOnAPageZoomsOnceAndOnAnArrowTurnsThePageOnce) {
    // Through the window, as a user's double click comes: its second press lands on whatever
    // the first one showed under the pointer.
    QWindow* finestra = a->windowHandle();
    const QPoint pagina = a->Picture1->mapTo(a, a->Picture1->rect().center());
    QTest::mouseDClick(finestra, Qt::LeftButton, Qt::NoModifier, pagina);
    EXPECT_EQ(a->vistaIntera, 0) << "zoomed in, not in and out again";
    EXPECT_TRUE(a->Picture7->isVisible());

    const QPoint freccia = a->Picture4[1]->mapTo(a, a->Picture4[1]->rect().center());
    int giu = 0, clic = 0;
    QObject::connect(a->Picture4[1], &CasellaImmagine::MouseDown, [&] { ++giu; });
    QObject::connect(a->Picture4[1], &CasellaImmagine::Click, [&] { ++clic; });
    QTest::mouseDClick(finestra, Qt::LeftButton, Qt::NoModifier, freccia);
    EXPECT_EQ(a->paginaCorrente, 2);
    EXPECT_EQ(clic, 1);
    EXPECT_EQ(giu, 1) << "the second press is no MouseDown";
    EXPECT_TRUE(a->Picture4[1]->figura() == a->Picture6[0]->figura()) << "raised";
    EXPECT_EQ(a->vistaIntera, 0);
}

// The pages are white paper everywhere, up to their corners, whatever the desktop's palette
// gives for a window background: the program's windows keep their own colours.
TEST(AnteprimaColori, ThePagesShowTheirBackgroundEverywhereInAnyPalette) {
    struct Tema {
        QPalette prima = QApplication::palette();
        ~Tema() { QApplication::setPalette(prima); }
    } tema;
    QPalette desktop = tema.prima;
    desktop.setColor(QPalette::Base, QColor(255, 250, 205));
    QApplication::setPalette(desktop);

    ProvaReport prova;
    Anteprima* a = prova.apriAnteprima();
    ASSERT_NE(a, nullptr);
    a->Command1[3]->click();
    for (CasellaImmagine* p : {a->Picture1, a->Picture8}) {
        const QImage& img = p->immagine();
        for (const QPoint angolo : {QPoint(1, 1), QPoint(img.width() - 2, img.height() - 2)})
            EXPECT_EQ(img.pixelColor(angolo), QColor(Qt::white)) << angolo.x() << "," << angolo.y();
    }
}

TEST_P(AnteprimaTest, EveryWayOfClosingEnablesTheMainWindowAndLeavesTheHourglass) {
    for (int modo = 0; modo < 3; ++modo) {
        SCOPED_TRACE(modo);
        if (!a) {
            a = prova.apriAnteprima();
            ASSERT_NE(a, nullptr);
        }
        QPointer<Anteprima> guardia(a);
        // The user works in the preview.
        a->activateWindow();
        ASSERT_TRUE(attendiAttiva(a));
        RegistroPuntatore puntatore;
        if (modo == 0)
            a->Command1[0]->click();
        else if (modo == 1)
            QTest::keyClick(a, Qt::Key_Escape);
        else
            a->close();
        EXPECT_TRUE(prova.form.isEnabled());
        ASSERT_FALSE(puntatore.cambi.empty());
        EXPECT_EQ(puntatore.cambi.front(), PuntatoreMouse::clessidra);
        // The hourglass until the main window is active again, whether the activation comes
        // back with the closing of its transient or later from a window manager.
        EXPECT_EQ(PuntatoreMouse::valore(), prova.form.isActiveWindow()
                                                ? PuntatoreMouse::predefinito
                                                : PuntatoreMouse::clessidra);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&prova.form));
        EXPECT_EQ(PuntatoreMouse::valore(), PuntatoreMouse::predefinito);
        EXPECT_TRUE(QTest::qWaitFor([&] { return guardia.isNull(); }, 2000)) << "unloaded";
        a = nullptr;
    }
}

TEST_P(AnteprimaTest, TheMainWindowsCloseButtonDoesNothingWhileThePreviewIsOpen) {
    prova.form.datiModificati = 0;
    EXPECT_FALSE(chiudiDalGestore(prova.form));
    EXPECT_TRUE(prova.prova.messaggi.mostrati.empty()) << "no closing question under the preview";
    EXPECT_TRUE(prova.form.isVisible());
    EXPECT_TRUE(a->isVisible());

    // With the preview closed the close button asks again.
    a->Command1[0]->click();
    prova.prova.messaggi.risposte = {Risposta::no};
    EXPECT_FALSE(chiudiDalGestore(prova.form));
    ASSERT_EQ(prova.prova.messaggi.mostrati.size(), 1u);
    EXPECT_EQ(prova.prova.messaggi.mostrati[0].testo,
              QStringLiteral("Si vuol terminare l'esecuzione del programma?"));
}

// A window that closed over the preview may have handed the activation to the main window
// already; no activation comes when the preview closes, and the pointer is restored all the same.
TEST_P(AnteprimaTest, ClosingWhileTheMainWindowIsActiveAlreadyRestoresThePointer) {
    prova.form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&prova.form));
    a->close();
    EXPECT_TRUE(prova.form.isEnabled());
    EXPECT_EQ(PuntatoreMouse::valore(), PuntatoreMouse::predefinito);
}

INSTANTIATE_TEST_SUITE_P(Build, AnteprimaTest,
                         testing::Values(Profilo::Quorvane2, Profilo::Quorvane1), nomeProfilo);
INSTANTIATE_TEST_SUITE_P(Build, AnteprimaQuorvane1, testing::Values(Profilo::Quorvane1),
                         nomeProfilo);
