// Records read from the device put back into the main window's controls.
#include "support/FinestraDiProva.h"

#include "platform/CasellaTesto.h"
#include "platform/ListaDiscesa.h"
#include "platform/MessageBox.h"
#include "platform/PulsanteOpzione.h"

#include <gtest/gtest.h>

namespace {

const std::string ff(std::size_t n) {
    return std::string(n, '\xFF');
}

// An image as a device that holds a few known fields would answer it.
DatiPeriferica immagine(const std::string& centroServizi) {
    DatiPeriferica d;
    for (int r = 1; r <= recordDispositivo; ++r)
        d[std::size_t(r)] = ff(r >= 26 && r <= 49 ? 17 : 16);
    d[1] = "Casa Rossi" + ff(70);
    d[2] = "Ingresso uno!!!!"; // no fill byte: all of it
    d[25] = "STATOXYZ";        // longer than the box: the box keeps 6
    d[26] = "1234567" + ff(8) + '\x01';
    d[27] = "3337" + ff(12) + '\x02';
    d[28] = "";
    d[50] = centroServizi + ff(4);
    d[51] = "0042";
    return d;
}

TEST(AggiornaCampi, PutsEveryRecordIntoItsControlAndCountsAsAChange) {
    FinestraDiProva prova;
    Form1& f = prova.avvia();
    f.Text5[0]->impostaTesto("ROSSI");
    f.datiModificati = 0;

    f.AggiornaCampi(immagine("393492000200"));

    EXPECT_TRUE(prova.messaggi.mostrati.empty());
    EXPECT_EQ(f.Text6->testo(), "Casa Rossi");
    EXPECT_EQ(f.Text4[0]->testo(), "Ingresso uno!!!!");
    EXPECT_EQ(f.Text4[1]->testo(), "");
    EXPECT_EQ(f.Text7->testo(), "STATOX");
    EXPECT_TRUE(f.Option2[0]->valore());
    EXPECT_EQ(f.Text3[0]->testo(), "1234567");
    EXPECT_TRUE(f.Option3[1]->valore());
    EXPECT_EQ(f.Text3[1]->testo(), "3337");
    EXPECT_TRUE(f.Option4[2]->valore()); // an empty record is CENTRO
    EXPECT_EQ(f.Text3[2]->testo(), "");
    EXPECT_TRUE(f.Option4[3]->valore()); // a last byte of 0xFF too
    EXPECT_EQ(f.Combo1->testo(), "+393492000200");
    EXPECT_EQ(f.Text8->testo(), "0042");
    EXPECT_EQ(f.Text5[0]->testo(), "ROSSI"); // the user data never comes from the device
    EXPECT_EQ(f.datiModificati, -1);
}

TEST(AggiornaCampi, AnUnknownServiceCentreIsReportedAndTheFirstItemChosen) {
    FinestraDiProva prova;
    Form1& f = prova.avvia();

    for (const std::string numero : {"390000000000", ""}) {
        prova.messaggi.mostrati.clear();
        f.Combo1->setCurrentIndex(2);
        f.AggiornaCampi(immagine(numero));
        ASSERT_EQ(prova.messaggi.mostrati.size(), 1u);
        const MessaggioMostrato& m = prova.messaggi.mostrati[0];
        EXPECT_EQ(m.testo, QStringLiteral("Num. Centro Servizi programmato (+") +
                               QString::fromUtf8(numero.c_str()) +
                               QStringLiteral(") non riconosciuto. Verificarne la corretta "
                                              "programmazione."));
        EXPECT_EQ(m.stile, Stile::critico);
        EXPECT_EQ(m.titolo, QStringLiteral("AVVISO"));
        EXPECT_EQ(f.Combo1->currentIndex(), 0);
        EXPECT_EQ(f.Text8->testo(), "0042"); // the put-back goes on after the message
    }
}

} // namespace
