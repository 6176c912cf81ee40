// The gauge panel as drawn: the fill, the percentage and its colour.
#include "platform/SSPanel.h"

#include <QImage>
#include <gtest/gtest.h>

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

} // namespace
