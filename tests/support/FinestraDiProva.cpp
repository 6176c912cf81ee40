/*
 * Gives a test its own program folder, with or without an installation file, then builds a single
 * Form1 on demand and closes it when the test ends.
 */
#include "support/FinestraDiProva.h"

#include <QFile>

FinestraDiProva::FinestraDiProva(Profilo profilo_, const std::optional<std::string>& iniContenuto,
                                 bool scriviIni)
    : profilo(profilo_) {
    if (!scriviIni) return;
    const QString destinazione = cartellaProgramma.filePath(QStringLiteral("Quorvane.ini"));
    if (iniContenuto) {
        QFile f(destinazione);
        if (f.open(QIODevice::WriteOnly))
            f.write(iniContenuto->data(), qint64(iniContenuto->size()));
    } else {
        QFile::copy(QStringLiteral(QUORVANE_INI_SORGENTE), destinazione);
    }
}

FinestraDiProva::~FinestraDiProva() {
    if (finestra) {
        // Closing must not ask anything of a test that has ended.
        finestra->erroreFatale = -1;
        finestra->close();
    }
}

// Later calls return the same window, which keeps pointers to this object's messaggi and file.
// Call this or avvia before form(), which dereferences finestra unchecked.
Form1& FinestraDiProva::crea() {
    if (!finestra)
        finestra = std::make_unique<Form1>(profilo, ServiziForm1{&messaggi, &file, cartella()});
    return *finestra;
}

Form1& FinestraDiProva::avvia() {
    crea().Form_Load();
    return *finestra;
}
