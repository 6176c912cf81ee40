// A Form1 on the offscreen platform with scripted messages and dialogs, started from a
// program folder of its own that holds the shipped Quorvane.ini (or a test's own file).
#pragma once

#include "mainwindow/Form1.h"
#include "support/FileScriptati.h"
#include "support/MessaggiScriptati.h"

#include <QTemporaryDir>
#include <memory>
#include <string>

class FinestraDiProva {
public:
    // Without contenuto the shipped installation file is used.
    explicit FinestraDiProva(Profilo profilo = Profilo::Quorvane2,
                             const std::optional<std::string>& iniContenuto = std::nullopt,
                             bool scriviIni = true);
    ~FinestraDiProva();

    // Builds the window without starting it.
    Form1& crea();
    // Builds the window if needed and runs its start-up.
    Form1& avvia();

    Form1& form() { return *finestra; }
    QString cartella() const { return cartellaProgramma.path(); }
    QString percorso(const QString& nome) const { return cartellaProgramma.filePath(nome); }

    MessaggiScriptati messaggi;
    FileScriptati file;

private:
    Profilo profilo;
    QTemporaryDir cartellaProgramma;
    std::unique_ptr<Form1> finestra;
};
