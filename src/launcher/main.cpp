// The launcher: a splash window, then the build of the main program that suits the screen.
#include "launcher/ServiziLauncher.h"
#include "launcher/mainFrm.h"
#include "platform/CartellaProgramma.h"
#include "platform/MessageBox.h"
#include "platform/SessioneGrafica.h"

#include <QApplication>

int main(int argc, char** argv) {
    if (!SessioneGrafica::disponibile(argc, argv)) return 1;
    SessioneGrafica::Apertura apertura(argv[0]);
    QApplication app(argc, argv);
    apertura.fine();
    // It ends when it has started the program (or failed to), not when its window goes.
    QApplication::setQuitOnLastWindowClosed(false);
    SchermoPrimarioQt schermo;
    AvvioProgrammiQt avvio;
    FinestraMessaggiQt messaggi;
    mainFrm finestra(ServiziLauncher{&schermo, &avvio, &messaggi, CartellaProgramma::percorso()});
    QObject::connect(&finestra, &mainFrm::terminato, &app, &QCoreApplication::exit,
                     Qt::QueuedConnection);
    finestra.Form_Load();
    return app.exec();
}
