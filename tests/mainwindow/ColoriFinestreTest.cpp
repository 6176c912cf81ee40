// Every window of the program made under a dark desktop scheme (an application palette set
// before the window is made) keeps its captions readable on what lies beneath them.
#include "report/ProvaReport.h"
#include "support/FinestreAperte.h"
#include "support/LeggibilitaDidascalie.h"

#include "link/Configurazione.h"
#include "link/statoFrm.h"
#include "mainwindow/Informazioni.h"
#include "platform/CasellaImmagine.h"

#include <QApplication>
#include <QPointer>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

class ColoriFinestre : public testing::TestWithParam<Profilo> {
protected:
    void SetUp() override { QApplication::setPalette(paletteScura()); }
    void TearDown() override { QApplication::setPalette(prima); }

    QPalette prima = QApplication::palette();
};

} // namespace

TEST_P(ColoriFinestre, EveryCaptionOfEveryWindowReadsOnItsBackground) {
    ProvaReport prova(GetParam());
    Form1& f = prova.form;
    for (bool abilitata : {true, false}) {
        // While a secondary window is open the main window is disabled.
        f.setEnabled(abilitata);
        for (int tab = 0; tab < f.SSTab1->count(); ++tab) {
            f.SSTab1->setCurrentIndex(tab);
            verificaLeggibili(&f, "main window, tab " + std::to_string(tab) +
                                      (abilitata ? "" : ", disabled"));
        }
    }
    f.setEnabled(true);

    f.mnuConfigurazione_Click();
    Configurazione* porta = finestraAperta<Configurazione>();
    ASSERT_NE(porta, nullptr);
    verificaLeggibili(porta, "port dialog");
    porta->close();

    {
        statoFrm stato(&f, [] {});
        stato.show();
        verificaLeggibili(&stato, "progress window");
    }

    QPointer<statoStampa> stampa = new statoStampa([] { return true; });
    stampa->show();
    verificaLeggibili(stampa, "printing window");
    delete stampa;

    {
        Informazioni informazioni(GetParam(), &f);
        informazioni.Form_Load();
        informazioni.show();
        verificaLeggibili(&informazioni, "about box");
    }

    Anteprima* a = prova.apriAnteprima();
    ASSERT_NE(a, nullptr);
    verificaLeggibili(a, "preview");
    // The pages are white paper with black print, whatever the desktop's scheme.
    EXPECT_EQ(a->Picture1->sfondo(), QColor(Qt::white));
    EXPECT_EQ(a->Picture1->primoPiano(), QColor(Qt::black));
    a->close();
}

INSTANTIATE_TEST_SUITE_P(Build, ColoriFinestre,
                         testing::Values(Profilo::Quorvane1, Profilo::Quorvane2),
                         [](const testing::TestParamInfo<Profilo>& i) {
                             return i.param == Profilo::Quorvane1 ? "Quorvane1" : "Quorvane2";
                         });
