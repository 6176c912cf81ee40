// The desktop session's request, as it ends or saves, that the program keep what it holds.
#pragma once

class QSessionManager;

class RichiestaSessione {
public:
    virtual ~RichiestaSessione() = default;
    // Whether the user may be asked now; true means the session waits for the answers.
    virtual bool consenteInterazione() = 0;
    // The same for telling the user of a loss, where the session refuses ordinary questions.
    virtual bool consenteInterazioneErrore() = 0;
    // Asks the session not to end: logging out or shutting down stops where it can be stopped.
    virtual void annulla() = 0;
    // The questions are over; the session goes on.
    virtual void rilascia() = 0;
};

// The session manager of the desktop, through Qt.
class RichiestaSessioneQt : public RichiestaSessione {
public:
    explicit RichiestaSessioneQt(QSessionManager& gestore) : gestore(gestore) {}
    bool consenteInterazione() override;
    bool consenteInterazioneErrore() override;
    void annulla() override;
    void rilascia() override;

private:
    QSessionManager& gestore;
};
