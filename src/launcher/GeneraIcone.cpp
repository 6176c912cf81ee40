// Writes the program's icon as PNG files of the icon theme's sizes, for installing.
#include "platform/IconaProgramma.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "uso: %s CARTELLA\n", argv[0]);
        return 2;
    }
    // Must come before the QGuiApplication, which picks its platform plugin when constructed.
    // "offscreen" lets the tool run without a display; a value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString radice = QString::fromLocal8Bit(argv[1]);
    for (int lato : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString dimensione = QString::number(lato) + u'x' + QString::number(lato);
        const QString cartella = radice + u'/' + dimensione + QStringLiteral("/apps");
        // mkpath() also succeeds when the folder exists. The first failure ends the run, and the
        // sizes written before it stay on disk.
        if (!QDir().mkpath(cartella) ||
            !IconaProgramma::immagine(lato).save(cartella + QStringLiteral("/quorvane.png"))) {
            std::fprintf(stderr, "%s: impossibile scrivere in %s\n", argv[0], qPrintable(cartella));
            return 1;
        }
    }
    return 0;
}
