// What the print spooler says of the default printer's queue and of the job sent to it.
#pragma once

#include <QString>
#include <memory>
#include <string>
#include <vector>

struct _http_s;

// Qt hands a finished document to the spooler and reports success whatever the spooler
// answered, and it gives out no job id. So the spooler is asked itself: before the job whether
// it answers at all and whether the queue takes jobs, after it whether a job of ours was
// created there. Every question of ours waits a bounded time: a spooler that does not answer
// (stopped, or a print server that has gone away) makes the job fail instead of freezing the
// window.
class CodaCups {
public:
    // How long a question waits for the connection, and then for each answer.
    static constexpr int attesaMassimaMs = 5000;

    CodaCups();
    ~CodaCups();
    CodaCups(const CodaCups&) = delete;
    CodaCups& operator=(const CodaCups&) = delete;

    // Connects to the spooler and asks it for its default destination. False when it does not
    // answer within the bound: then nothing else may ask it, since the printer look-ups of Qt
    // wait for it without end.
    bool collega();
    // False when the spooler says that the queue refuses jobs or is stopped, or cannot be
    // asked. Remembers the newest job of this user on the queue, so that a later one is ours.
    bool prepara(const QString& destinazione);
    // Right before the document is ended, which hands it to the spooler on this thread.
    void primaDellaConsegna();
    // After the document went: whether the spooler took it (lavoroAccettato).
    bool lavoroCreato();

private:
    std::unique_ptr<_http_s, void (*)(_http_s*)> connessione;
    std::string coda;
    int ultimoLavoro = 0;
};

// A job of this user on the queue as the spooler lists it: its id and its state (the IPP job
// state, 3 pending to 9 completed).
struct LavoroElencato {
    int id;
    int stato;
};

// The highest id among the jobs, 0 when there are none.
int lavoroPiuRecente(const std::vector<LavoroElencato>& lavori);

// Whether the spooler took the job. lavori are the jobs of this user on the queue listed after
// the hand-over (none when the spooler could not be asked), ultimoPrima the highest id before
// the job, statoConsegna the spooler's answer to the hand-over of the document (an IPP status).
// Job ids only grow, so the newest job above ultimoPrima is ours: it counts unless it was
// cancelled or aborted. Where none is listed, the answer to the hand-over decides (a spooler
// that keeps no history forgets a finished job at once).
bool lavoroAccettato(const std::vector<LavoroElencato>& lavori, int ultimoPrima, int statoConsegna);
