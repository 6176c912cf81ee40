// The spooler's answers about a queue and its jobs, asked through libcups.
#include "platform/CodaCups.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <cups/cups.h>

namespace {

void chiudi(http_t* http) {
    if (http) httpClose(http);
}

// A wait that has run out ends the request instead of starting another wait.
int nonAttendereOltre(http_t*, void*) {
    return 0;
}

// This user's jobs on the queue, finished ones included; false when the spooler cannot be
// asked.
bool lavoriDi(http_t* http, const std::string& coda, std::vector<LavoroElencato>& lavori) {
    lavori.clear();
    cups_job_t* elenco = nullptr;
    const int quanti = cupsGetJobs2(http, &elenco, coda.c_str(), 1, CUPS_WHICHJOBS_ALL);
    // A printer found on the network gets its queue only with its first job.
    if (quanti < 0) return cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND;
    for (int i = 0; i < quanti; ++i)
        lavori.push_back({elenco[i].id, elenco[i].state});
    cupsFreeJobs(quanti, elenco);
    return true;
}

} // namespace

CodaCups::CodaCups() : connessione(nullptr, chiudi) {}

CodaCups::~CodaCups() = default;

bool CodaCups::collega() {
    connessione.reset(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                   attesaMassimaMs, nullptr));
    if (!connessione) return false;
    httpSetTimeout(connessione.get(), attesaMassimaMs / 1000.0, nonAttendereOltre, nullptr);
    // Any answer will do, "no default destination" included: the spooler is there.
    ipp_t* risposta = cupsDoRequest(connessione.get(), ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
    if (!risposta) {
        connessione.reset();
        return false;
    }
    ippDelete(risposta);
    return true;
}

bool CodaCups::prepara(const QString& destinazione) {
    if (!connessione) return false;
    // A destination is a queue, or a queue and an instance of its options after a slash.
    const std::string nome = destinazione.toStdString();
    const std::size_t barra = nome.find('/');
    coda = nome.substr(0, barra);
    const std::string istanza = barra == std::string::npos ? std::string() : nome.substr(barra + 1);
    cups_dest_t* d = cupsGetNamedDest(connessione.get(), coda.c_str(),
                                      istanza.empty() ? nullptr : istanza.c_str());
    if (!d) return false;
    // What the spooler leaves unsaid does not stop the job.
    const char* accetta = cupsGetOption("printer-is-accepting-jobs", d->num_options, d->options);
    const char* stato = cupsGetOption("printer-state", d->num_options, d->options);
    const bool pronta = !(accetta && std::strcmp(accetta, "false") == 0) &&
                        !(stato && std::atoi(stato) == IPP_PSTATE_STOPPED);
    cupsFreeDests(1, d);
    if (!pronta) return false;
    std::vector<LavoroElencato> lavori;
    if (!lavoriDi(connessione.get(), coda, lavori)) return false;
    ultimoLavoro = lavoroPiuRecente(lavori);
    return true;
}

// libcups keeps the status of the last request per thread: a request without content fails
// at once, without reaching the spooler, and leaves a failure there. So a success read after
// the document's end can only be the spooler's answer to the document itself.
void CodaCups::primaDellaConsegna() {
    ippDelete(cupsDoRequest(CUPS_HTTP_DEFAULT, nullptr, "/"));
}

bool CodaCups::lavoroCreato() {
    const ipp_status_t consegna = cupsLastError();
    std::vector<LavoroElencato> lavori;
    // A spooler that cannot be asked now lists nothing: the hand-over's answer decides.
    if (connessione) lavoriDi(connessione.get(), coda, lavori);
    connessione.reset();
    return lavoroAccettato(lavori, ultimoLavoro, consegna);
}

namespace {

const LavoroElencato* ilPiuRecente(const std::vector<LavoroElencato>& lavori) {
    const auto l = std::max_element(
        lavori.begin(), lavori.end(),
        [](const LavoroElencato& a, const LavoroElencato& b) { return a.id < b.id; });
    return l == lavori.end() ? nullptr : &*l;
}

} // namespace

int lavoroPiuRecente(const std::vector<LavoroElencato>& lavori) {
    const LavoroElencato* ultimo = ilPiuRecente(lavori);
    return ultimo ? ultimo->id : 0;
}

bool lavoroAccettato(const std::vector<LavoroElencato>& lavori, int ultimoPrima,
                     int statoConsegna) {
    const LavoroElencato* nostro = ilPiuRecente(lavori);
    if (nostro && nostro->id > ultimoPrima)
        return nostro->stato != IPP_JSTATE_CANCELED && nostro->stato != IPP_JSTATE_ABORTED;
    return statoConsegna >= IPP_STATUS_OK && statoConsegna <= IPP_STATUS_OK_EVENTS_COMPLETE;
}
