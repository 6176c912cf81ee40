// The spooler's answers about a queue and its jobs, asked through libcups.
#include "platform/CodaCups.h"

#include <cstdlib>
#include <cstring>
#include <cups/cups.h>

namespace {

// The newest of this user's jobs on the queue, finished ones included, with its state; 0 when
// there is none, -1 when the spooler cannot be asked.
int ultimoLavoroDi(const std::string& coda, int* stato = nullptr) {
    cups_job_t* lavori = nullptr;
    const int quanti =
        cupsGetJobs2(CUPS_HTTP_DEFAULT, &lavori, coda.c_str(), 1, CUPS_WHICHJOBS_ALL);
    // A printer found on the network gets its queue only with its first job.
    if (quanti < 0) return cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND ? 0 : -1;
    int ultimo = 0;
    for (int i = 0; i < quanti; ++i)
        if (lavori[i].id > ultimo) {
            ultimo = lavori[i].id;
            if (stato) *stato = lavori[i].state;
        }
    cupsFreeJobs(quanti, lavori);
    return ultimo;
}

} // namespace

bool CodaCups::prepara(const QString& destinazione) {
    // A destination is a queue, or a queue and an instance of its options after a slash.
    const std::string nome = destinazione.toStdString();
    const std::size_t barra = nome.find('/');
    coda = nome.substr(0, barra);
    const std::string istanza = barra == std::string::npos ? std::string() : nome.substr(barra + 1);
    cups_dest_t* d = cupsGetNamedDest(CUPS_HTTP_DEFAULT, coda.c_str(),
                                      istanza.empty() ? nullptr : istanza.c_str());
    if (!d) return false;
    // What the spooler leaves unsaid does not stop the job.
    const char* accetta = cupsGetOption("printer-is-accepting-jobs", d->num_options, d->options);
    const char* stato = cupsGetOption("printer-state", d->num_options, d->options);
    const bool pronta = !(accetta && std::strcmp(accetta, "false") == 0) &&
                        !(stato && std::atoi(stato) == IPP_PSTATE_STOPPED);
    cupsFreeDests(1, d);
    if (!pronta) return false;
    ultimoLavoro = ultimoLavoroDi(coda);
    return ultimoLavoro >= 0;
}

// libcups keeps the status of the last request per thread: a request without content fails
// at once, without reaching the spooler, and leaves a failure there. So a success read after
// the document's end can only be the spooler's answer to the document itself.
void CodaCups::primaDellaConsegna() {
    ippDelete(cupsDoRequest(CUPS_HTTP_DEFAULT, nullptr, "/"));
}

bool CodaCups::lavoroCreato() const {
    const ipp_status_t consegna = cupsLastError();
    int stato = 0;
    const int ultimo = ultimoLavoroDi(coda, &stato);
    return lavoroAccettato(ultimo > ultimoLavoro ? stato : 0, consegna);
}

bool lavoroAccettato(int statoNuovoLavoro, int statoConsegna) {
    if (statoNuovoLavoro != 0)
        return statoNuovoLavoro != IPP_JSTATE_CANCELED && statoNuovoLavoro != IPP_JSTATE_ABORTED;
    return statoConsegna <= IPP_STATUS_OK_EVENTS_COMPLETE;
}
