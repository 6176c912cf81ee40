/*
 * Runs the program from the display check to the event loop. It builds the QApplication, loads
 * Qt's own Italian texts, creates the services and passes their addresses to Form1. The services
 * are locals declared before the window, so they are destroyed after it and its pointers stay
 * valid throughout.
 */
#include "app/AvvioProgramma.h"

#include "mainwindow/Form1.h"
#include "platform/CartellaProgramma.h"
#include "platform/FinestraFile.h"
#include "platform/IconaProgramma.h"
#include "platform/MessageBox.h"
#include "platform/SessioneGrafica.h"
#include "platform/Stampante.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int avviaProgramma(int argc, char** argv, Profilo profilo) {
    if (!SessioneGrafica::disponibile(argc, argv)) return 1;
    SessioneGrafica::Apertura apertura(argv[0]);
    QApplication app(argc, argv);
    apertura.fine();
    QApplication::setWindowIcon(IconaProgramma::icona());
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    QTranslator traduzioni;
    if (traduzioni.load(QLocale(QLocale::Italian), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traduzioni);

    FinestraMessaggiQt messaggi;
    FinestraFileQt file;
    Stampante stampante;
    Form1 finestra(profilo,
                   ServiziForm1{&messaggi, &file, CartellaProgramma::percorso(), &stampante});
    // Queued, so that quit() runs from the event loop: called directly during Form_Load, before
    // exec() has started, it would have no effect.
    QObject::connect(&finestra, &Form1::Form_Unload, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    finestra.Form_Load();
    if (finestra.erroreFatale != 0) return 1;
    return app.exec();
}
