// Prints a filled configuration on the system's default printer as a user would, with
// "Stampa" or with "S&tampa" of the preview ("anteprima" as argument); the spooler test then
// reads what the printer made of it. Exit 0 when nothing was shown, 3 when only the printing
// error was, 1 for anything else.
#include "platform/CasellaTesto.h"
#include "platform/Stampante.h"
#include "report/Anteprima.h"
#include "report/ComandiStampa.h"
#include "support/FinestraDiProva.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <cstring>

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

    const bool dallAnteprima = argc > 1 && std::strcmp(argv[1], "anteprima") == 0;
    if (dallAnteprima) {
        f.Command1_Click(8);
        Anteprima* a = f.stampa ? f.stampa->anteprima() : nullptr;
        if (!a) return 1;
        a->Command1[5]->click();
        // Printed once the printing window has gone; a failure is told after that.
        if (!QTest::qWaitFor([&] { return f.stampa->finestraStampa() == nullptr; }, 60000))
            return 1;
    } else {
        f.Command1_Click(7);
    }
    QCoreApplication::processEvents();
    for (const MessaggioMostrato& m : prova.messaggi.mostrati)
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(m.titolo), qUtf8Printable(m.testo));
    f.erroreFatale = -1;
    if (prova.messaggi.mostrati.empty()) return 0;
    const bool soloErroreDiStampa =
        prova.messaggi.mostrati.size() == 1 &&
        prova.messaggi.mostrati[0].testo ==
            QStringLiteral("Impossibile stampare il report. Verificare la stampante predefinita.");
    return soloErroreDiStampa ? 3 : 1;
}
