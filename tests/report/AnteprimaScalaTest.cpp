// The preview's pages as the screen shows them at the scale factor the test runs with
// (QT_SCALE_FACTOR, one run per factor): after "Zoom In", "Successivo" and "Zoom Out" each page
// shown has its whole border and nothing stray around it.
#include "report/ProvaReport.h"

#include "platform/CasellaImmagine.h"

#include <QBackingStore>
#include <QFrame>
#include <QPushButton>
#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// The runs of equal colours met along a line of the screen, from inside the page outwards.
struct Tratto {
    QColor colore;
    int lunghezza;
};

std::vector<Tratto> tratti(const QImage& schermo, QPoint da, QPoint passo, int quanti) {
    std::vector<Tratto> v;
    for (int i = 0; i < quanti; ++i, da += passo) {
        const QColor c = schermo.pixelColor(da);
        if (!v.empty() && v.back().colore == c)
            ++v.back().lunghezza;
        else
            v.push_back({c, 1});
    }
    return v;
}

std::string descrivi(const std::vector<Tratto>& v) {
    std::ostringstream s;
    for (const Tratto& t : v)
        s << t.colore.name().toStdString() << " x" << t.lunghezza << "  ";
    return s.str();
}

// What the screen shows of the window now, in device pixels, once every pending paint is done.
QImage schermoDi(QWidget* finestra) {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    // The window's backing store, which the screen shows: the offscreen screen's own grab
    // takes the window's logical size for its device size.
    QPaintDevice* memoria = finestra->backingStore()->paintDevice();
    if (memoria->devType() != QInternal::Image) return {};
    return static_cast<QImage*>(memoria)->copy();
}

// Checks each side of the page, line by line across it: from a few pixels inside (the page's
// background) out to a few pixels beyond. Every line must meet the background, then the
// border (at least one pixel of the page's fore colour, at most the border's width), then only
// what lies around the page (fuori); a side with the black shadow beyond it (ombraNera) ends in
// black, so there the border's width cannot be told from the shadow and is not checked.
void verificaPagina(QWidget* finestra, CasellaImmagine* pagina, const std::vector<QColor>& fuori,
                    bool ombraNera, const char* dove) {
    SCOPED_TRACE(dove);
    const QImage schermo = schermoDi(finestra);
    ASSERT_FALSE(schermo.isNull());
    const qreal r = finestra->devicePixelRatioF();
    ASSERT_EQ(schermo.width(), std::lround(finestra->width() * r));
    const int bordo = std::max(1, int(std::floor(r)));
    const QRect logico(pagina->mapTo(finestra, QPoint(0, 0)), pagina->size());
    // The zoomed page is taller than the viewport: only what the viewport shows is checked.
    const QRect visibile = pagina->visibleRegion().boundingRect().translated(logico.topLeft());
    ASSERT_FALSE(visibile.isEmpty());
    const auto aDispositivo = [r](int x) { return int(std::lround(x * r)); };
    const int sinistra = aDispositivo(logico.left()), destra = aDispositivo(logico.right() + 1) - 1;
    const int alto = aDispositivo(logico.top()), basso = aDispositivo(logico.bottom() + 1) - 1;
    const int fineVisibile = aDispositivo(visibile.bottom() + 1) - 1;
    const int dentro = 4 + bordo, oltre = 3;
    ASSERT_TRUE(QRect(QPoint(0, 0), schermo.size())
                    .contains(QRect(QPoint(sinistra - oltre, alto - oltre),
                                    QPoint(destra + oltre, fineVisibile))));

    struct Lato {
        const char* nome;
        QPoint inizio, passoLungo, versoFuori;
        int lunghezza;
        bool ombra;
        bool mostrato;
    };
    const int altezzaMostrata = std::min(basso, fineVisibile) - alto + 1;
    const Lato lati[] = {
        {"top", {sinistra, alto + dentro}, {1, 0}, {0, -1}, destra - sinistra + 1, false, true},
        {"left", {sinistra + dentro, alto}, {0, 1}, {-1, 0}, altezzaMostrata, false, true},
        {"right", {destra - dentro, alto}, {0, 1}, {1, 0}, altezzaMostrata, ombraNera, true},
        {"bottom",
         {sinistra, basso - dentro},
         {1, 0},
         {0, 1},
         destra - sinistra + 1,
         ombraNera,
         basso + oltre <= fineVisibile},
    };
    int difetti = 0;
    for (const Lato& l : lati) {
        if (!l.mostrato) continue;
        // The corners are left out: there the lines run along the other sides' borders.
        for (int i = dentro + 1; i < l.lunghezza - dentro - 1 && difetti < 5; ++i) {
            const QPoint da = l.inizio + l.passoLungo * i;
            const std::vector<Tratto> v = tratti(schermo, da, l.versoFuori, dentro + 1 + oltre);
            bool buono = v.size() >= 2 && v[0].colore == pagina->sfondo() &&
                         v[0].lunghezza >= dentro + 1 - bordo &&
                         v[1].colore == pagina->primoPiano();
            if (buono && !l.ombra) {
                buono = v[1].lunghezza <= bordo;
                for (std::size_t k = 2; k < v.size(); ++k)
                    buono =
                        buono && std::find(fuori.begin(), fuori.end(), v[k].colore) != fuori.end();
            }
            if (!buono) {
                ++difetti;
                ADD_FAILURE() << l.nome << " side, line " << i << " at " << da.x() << "," << da.y()
                              << " (scale " << r << "): " << descrivi(v);
            }
        }
    }
}

} // namespace

class AnteprimaScala : public testing::TestWithParam<Profilo> {};

TEST_P(AnteprimaScala, ThePagesAreWholeAndCleanAfterZoomInNextZoomOut) {
    ProvaReport prova(GetParam());
    Anteprima* a = prova.apriAnteprima();
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(a));
    const qreal atteso = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                             ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                             : 1.0;
    ASSERT_DOUBLE_EQ(a->devicePixelRatioF(), atteso);
    const QColor tela = a->Picture3->palette().color(QPalette::Window);
    const QColor ombraIntera = a->Shape1->palette().color(QPalette::Window);

    verificaPagina(a, a->Picture1, {tela, ombraIntera}, false, "page 1, whole");
    a->Command1[3]->click();
    verificaPagina(a, a->Picture8, {tela}, true, "page 1, zoomed");
    a->Command1[2]->click();
    verificaPagina(a, a->Picture8, {tela}, true, "page 2, zoomed");
    a->Command1[4]->click();
    verificaPagina(a, a->Picture1, {tela, ombraIntera}, false, "page 2, whole");
}

INSTANTIATE_TEST_SUITE_P(Build, AnteprimaScala,
                         testing::Values(Profilo::Quorvane1, Profilo::Quorvane2),
                         [](const testing::TestParamInfo<Profilo>& i) {
                             return i.param == Profilo::Quorvane1 ? "Quorvane1" : "Quorvane2";
                         });
