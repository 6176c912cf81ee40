// What the launcher asks of the system, behind seams that tests replace.
#pragma once

#include <QString>

class FinestraMessaggi;

class SchermoPrimario {
public:
    virtual ~SchermoPrimario() = default;
    // The primary screen's width in device pixels (physical pixels under display scaling).
    virtual int larghezzaPixel() const = 0;
};

class AvvioProgrammi {
public:
    virtual ~AvvioProgrammi() = default;
    // Starts the program at percorso with no arguments, without waiting for it; false when it
    // could not be started.
    virtual bool avvia(const QString& percorso) = 0;
};

struct ServiziLauncher {
    const SchermoPrimario* schermo;
    AvvioProgrammi* avvio;
    FinestraMessaggi* messaggi;
    // The folder that holds the launcher, symbolic links resolved.
    QString cartella;
};

class SchermoPrimarioQt : public SchermoPrimario {
public:
    int larghezzaPixel() const override;
};

class AvvioProgrammiQt : public AvvioProgrammi {
public:
    bool avvia(const QString& percorso) override;
};

