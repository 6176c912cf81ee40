// How fast the program answers the device over a real serial line: from the device's "A" to
// the complete packet at the device, for every record of whole writes and reads through Form1,
// against the device simulator on a pseudo-terminal in a thread of its own. Run by hand:
// bin/bench_link_seriale [transfers per case, default 3]
#include "link/CollegamentoPeriferica.h"
#include "link/statoFrm.h"
#include "support/CicloEventi.h"
#include "support/FinestraDiProva.h"
#include "support/SimulatorePeriferica.h"

#include <QApplication>
#include <QFile>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The simulator's pace: slow enough that a beat's "A" never overtakes a packet in flight.
constexpr int passoMs = 20;
constexpr int attesaMassima = 120000;

struct Misura {
    std::vector<qint64> reazioniNs; // one per record from record 2 on
    std::vector<qint64> durateNs;   // first to last packet, one per transfer
};

double us(qint64 ns) {
    return double(ns) / 1000.0;
}

qint64 quantile(std::vector<qint64> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(q * double(v.size())))];
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int volte = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;

    // The device runs its own event loop, as a device on the other end of a cable would.
    QThread filo;
    filo.start();
    QObject ancora;
    ancora.moveToThread(&filo);
    const auto nelFilo = [&](auto&& azione) {
        QMetaObject::invokeMethod(&ancora, azione, Qt::BlockingQueuedConnection);
    };
    SimulatorePeriferica* dispositivo = nullptr;
    nelFilo([&] { dispositivo = new SimulatorePeriferica(passoMs); });
    if (!dispositivo->terminale().aperto()) {
        std::fprintf(stderr, "no pseudo-terminal\n");
        return 1;
    }
    qputenv("QUORVANE_COM1", QFile::encodeName(dispositivo->percorso()));

    FinestraDiProva prova;
    Form1& form = prova.avvia();
    int esito = 0;
    std::printf("%-7s %-24s %5s %9s %9s %9s %9s %9s %11s\n", "mode", "device", "n", "min_us",
                "median_us", "mean_us", "p90_us", "max_us", "records_ms");
    for (const bool conA : {false, true}) {
        for (const int comando : {1, 6}) { // "Programma", "Carica"
            Misura m;
            for (int i = 0; i < volte; ++i) {
                nelFilo([&] {
                    dispositivo->rispostaConA = conA;
                    dispositivo->pacchetti.clear();
                    dispositivo->arriviNs.clear();
                    dispositivo->reazioniNs.clear();
                });
                form.Command1_Click(comando);
                const bool finito = attendiNelCiclo(
                    [&] { return !form.collegamento->finestraStato() && form.isEnabled(); },
                    attesaMassima);
                if (!finito || !prova.messaggi.mostrati.empty()) {
                    std::fprintf(stderr, "the transfer did not end well\n");
                    esito = 1;
                    prova.messaggi.mostrati.clear();
                    continue;
                }
                nelFilo([&] {
                    // Record 1 follows the handshake, whose "A" the device sends first.
                    for (std::size_t r = 1; r < dispositivo->reazioniNs.size(); ++r)
                        if (dispositivo->reazioniNs[r] >= 0)
                            m.reazioniNs.push_back(dispositivo->reazioniNs[r]);
                    if (!dispositivo->arriviNs.empty())
                        m.durateNs.push_back(dispositivo->arriviNs.back() -
                                             dispositivo->arriviNs.front());
                });
            }
            qint64 somma = 0;
            for (qint64 r : m.reazioniNs)
                somma += r;
            const qint64 media = m.reazioniNs.empty() ? 0 : somma / qint64(m.reazioniNs.size());
            std::printf("%-7s %-24s %5zu %9.0f %9.0f %9.0f %9.0f %9.0f %11.1f\n",
                        comando == 1 ? "write" : "read",
                        conA ? "reply+A in one write" : "reply, then A", m.reazioniNs.size(),
                        us(quantile(m.reazioniNs, 0)), us(quantile(m.reazioniNs, 0.5)), us(media),
                        us(quantile(m.reazioniNs, 0.9)), us(quantile(m.reazioniNs, 1)),
                        us(quantile(m.durateNs, 0.5)) / 1000.0);
        }
    }

    nelFilo([&] { delete dispositivo; });
    filo.quit();
    filo.wait();
    return esito;
}
