// The gauge panel as drawn: the fill, the percentage and its colour.
#include "platform/SSPanel.h"

#include "platform/ColoreBgr.h"
#include "platform/PosizioneFinestra.h"

#include <QImage>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

int pixelDelColore(const QImage& img, QColor colore, int x0, int x1) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = x0; x < x1; ++x)
            n += img.pixelColor(x, y) == colore;
    return n;
}

TEST(SSPanel, FillsFromTheLeftAndWritesThePercentageInTheForeColour) {
    SSPanel gauge;
    gauge.resize(202, 24);
    gauge.impostaColoreRiempimento(0x0000FF); // red
    gauge.impostaColoreTesto(0x008000);       // green
    gauge.impostaPercentuale(30);

    QImage img = gauge.grab().toImage();
    EXPECT_EQ(img.pixelColor(30, 12), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(170, 12), QColor(Qt::white));
    EXPECT_EQ(pixelDelColore(img, QColor(0, 0x80, 0), 0, 202), 0); // not shown yet

    gauge.impostaMostraPercentuale(true);
    img = gauge.grab().toImage();
    EXPECT_GT(pixelDelColore(img, QColor(0, 0x80, 0), 80, 120), 0);
    EXPECT_EQ(pixelDelColore(img, QColor(0, 0x80, 0), 0, 60), 0);

    gauge.impostaPercentuale(130);
    EXPECT_EQ(gauge.percentuale(), 100);
    img = gauge.grab().toImage();
    EXPECT_EQ(img.pixelColor(198, 3), QColor(Qt::red));
}

// Sum of the channel differences: 0 for equal colours, 765 for black and white.
int distanza(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

QImage disegnata(SSPanel& gauge, bool percentuale) {
    gauge.impostaMostraPercentuale(percentuale);
    return gauge.grab().toImage();
}

// With the colours the transfer sets (the fore colour is the fill colour below 50 % and the
// back colour from 50 %), every pixel of the digits stands out from the fill or the back
// beneath it, also where the text straddles the end of the fill.
TEST(SSPanel, ThePercentageCanBeReadOverTheFillAndOverTheBack) {
    const QColor giallo(255, 255, 0);
    for (const std::uint32_t riempimento : {0x0000FFu, 0x008000u}) { // red, green
        for (const int percento : {0, 25, 45, 49, 50, 52, 55, 75, 100}) {
            SCOPED_TRACE(std::to_string(riempimento) + " at " + std::to_string(percento) + "%");
            SSPanel gauge;
            gauge.resize(281, 23); // the progress window's gauge
            gauge.setFont(PosizioneFinestra::fontDialogo(true));
            gauge.impostaPercentuale(percento);
            // Where the digits are: yellow on a panel all blue.
            gauge.impostaColoreRiempimento(0xFF0000);
            gauge.impostaColoreSfondo(0xFF0000);
            gauge.impostaColoreTesto(0x00FFFF);
            const QImage forma = disegnata(gauge, true);

            gauge.impostaColoreRiempimento(riempimento);
            gauge.impostaColoreSfondo(0xFFFFFF);
            gauge.impostaColoreTesto(percento >= 50 ? 0xFFFFFF : riempimento);
            const QImage sotto = disegnata(gauge, false);
            const QImage scritta = disegnata(gauge, true);
            const QColor barra = ColoreBgr::aQColor(riempimento);
            int suBarra = 0, suSfondo = 0, illeggibili = 0;
            for (int y = 0; y < forma.height(); ++y)
                for (int x = 0; x < forma.width(); ++x) {
                    if (forma.pixelColor(x, y) != giallo) continue; // not wholly in a digit
                    const QColor fondo = sotto.pixelColor(x, y);
                    ++(fondo == barra ? suBarra : suSfondo);
                    if (distanza(scritta.pixelColor(x, y), fondo) < 200) ++illeggibili;
                }
            EXPECT_GT(suBarra + suSfondo, 10);
            EXPECT_EQ(illeggibili, 0)
                << suBarra << " pixels over the fill, " << suSfondo << " over the back";
            // Around the middle the digits lie over both.
            if (percento == 49 || percento == 50) {
                EXPECT_GT(suBarra, 0);
                EXPECT_GT(suSfondo, 0);
            }
            // The panel's own colours are kept as they were set.
            EXPECT_EQ(gauge.coloreTesto(), percento >= 50 ? 0xFFFFFFu : riempimento);
        }
    }
}

} // namespace
