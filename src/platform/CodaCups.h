// What the print spooler says of the default printer's queue and of the job sent to it.
#pragma once

#include <QString>
#include <string>

// Qt hands a finished document to the spooler and reports success whatever the spooler
// answered, and it gives out no job id. So the spooler is asked itself: before the job whether
// the queue takes jobs, after it whether a job of ours was created there.
class CodaCups {
public:
    // False when the spooler says that the queue refuses jobs or is stopped, or cannot be
    // asked. Remembers the newest job of this user on the queue, so that a later one is ours.
    bool prepara(const QString& destinazione);
    // Right before the document is ended, which hands it to the spooler on this thread.
    void primaDellaConsegna();
    // After the document went: the spooler holds a job of this user on the queue newer than
    // any before prepara, and it was neither cancelled nor aborted; or it holds none, but it
    // took the document (a spooler that keeps no history forgets a finished job at once).
    bool lavoroCreato() const;

private:
    std::string coda;
    int ultimoLavoro = 0;
};

// Whether the spooler took the job: statoNuovoLavoro is the state of the job of ours that it
// lists (0 when it lists none), statoConsegna its answer to the hand-over of the document.
bool lavoroAccettato(int statoNuovoLavoro, int statoConsegna);
