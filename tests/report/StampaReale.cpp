// Presses "Stampa" on a filled configuration with the system's default printer, as a user
// would; the spooler test then reads what the printer made of it. Fails if printing failed.
#include "platform/CasellaTesto.h"
#include "platform/Stampante.h"
#include "support/FinestraDiProva.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FinestraDiProva prova;
    Form1& f = prova.avvia();
    Stampante stampante;
    f.servizi.stampante = &stampante;

    f.Text5[0]->impostaTesto("Rossi Mario");
    f.Text5[1]->impostaTesto("Impianti Rossi");
    f.Text5[3]->impostaTesto("Torino");
    f.Text5[4]->impostaTesto("10100");
    f.Text8->impostaTesto("0042");
    f.Text6->impostaTesto("Allarme impianto Rossi: chiamare subito il numero del custode");
    f.Text4[0]->impostaTesto("INTRUSIONE");
    f.Text4[3]->impostaTesto("GUASTO");
    f.Text4[6]->impostaTesto("BATTERIA BASSA");
    f.Text3[0]->impostaTesto("3331234567");
    f.Text1[0]->impostaTesto("ON1234");
    f.Text2[0]->impostaTesto("USCITA ATTIVA");
    f.Text1[7]->impostaTesto("OFF444");
    f.Text7->impostaTesto("STATO1");

    f.Command1_Click(7);
    // A failure is told once the printing window has gone.
    QCoreApplication::processEvents();
    for (const MessaggioMostrato& m : prova.messaggi.mostrati)
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(m.titolo), qUtf8Printable(m.testo));
    f.erroreFatale = -1;
    return prova.messaggi.mostrati.empty() ? 0 : 1;
}
