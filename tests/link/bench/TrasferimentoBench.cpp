// How long the core takes for its part of a transfer: from an "A" to the packet handed to the
// port, and from a complete answer to the record stored, over all 51 records.
#include "link/Trasferimento.h"

#include "support/link/BancoTrasferimento.h"
#include "support/link/ConfigurazioneDiProva.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Orologio = std::chrono::steady_clock;

double secondi(Orologio::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Reports the time per record next to the time per transfer.
void perRecord(benchmark::State& state, double totale) {
    state.counters["us_per_record"] =
        totale * 1e6 / (static_cast<double>(state.iterations()) * recordDispositivo);
}

// From the "A" off the line to the packet in the port's Output, for records 1 to 51.
void DaAAlPacchetto(benchmark::State& state) {
    const int modo = static_cast<int>(state.range(0));
    double totale = 0;
    for (auto _ : state) {
        BancoTrasferimento b;
        b.finestre.configurazioneAttuale = ConfigurazioneDiProva();
        Orologio::time_point inviato;
        b.porta.allInvio = [&](const std::string&) { inviato = Orologio::now(); };
        modo == ModoTrasferimento::scrittura ? b.t.Programma() : b.t.Leggi();
        b.ricevi("A");
        Orologio::duration durata{};
        for (int r = 1; r <= recordDispositivo; ++r) {
            const Orologio::time_point inizio = Orologio::now();
            b.ricevi("A");
            durata += inviato - inizio;
            b.ricevi(modo == ModoTrasferimento::scrittura ? std::string("\xE4") : Risposta(r));
        }
        benchmark::DoNotOptimize(b.porta.inviati.data());
        state.SetIterationTime(secondi(durata));
        totale += secondi(durata);
    }
    perRecord(state, totale);
}

// From a complete answer off the line to the record stored and the gauge advanced.
void RispostaCompleta(benchmark::State& state) {
    std::vector<std::string> risposte(recordDispositivo + 1);
    for (int r = 1; r <= recordDispositivo; ++r)
        risposte[r] = Risposta(r);
    double totale = 0;
    for (auto _ : state) {
        BancoTrasferimento b;
        b.t.Leggi();
        b.ricevi("A");
        Orologio::duration durata{};
        for (int r = 1; r <= recordDispositivo; ++r) {
            b.ricevi("A");
            const Orologio::time_point inizio = Orologio::now();
            b.ricevi(risposte[r]);
            durata += Orologio::now() - inizio;
        }
        if (b.t.immagine()[51] != DatiRisposta(51))
            state.SkipWithError("the answers were not stored");
        state.SetIterationTime(secondi(durata));
        totale += secondi(durata);
    }
    perRecord(state, totale);
}

// A whole transfer in the core: start, handshake, 51 records, the end and the close-down.
void TrasferimentoIntero(benchmark::State& state) {
    const int modo = static_cast<int>(state.range(0));
    std::vector<std::string> risposte(recordDispositivo + 1, "\xE4");
    if (modo == ModoTrasferimento::lettura)
        for (int r = 1; r <= recordDispositivo; ++r)
            risposte[r] = Risposta(r);
    double totale = 0;
    for (auto _ : state) {
        BancoTrasferimento b;
        b.finestre.configurazioneAttuale = ConfigurazioneDiProva();
        const Orologio::time_point inizio = Orologio::now();
        modo == ModoTrasferimento::scrittura ? b.t.Programma() : b.t.Leggi();
        b.ricevi("A");
        for (int r = 1; r <= recordDispositivo; ++r) {
            b.ricevi("A");
            b.ricevi(risposte[r]);
        }
        b.ricevi("A");
        b.t.Timer1_Timer();
        const Orologio::duration durata = Orologio::now() - inizio;
        if (b.t.stato() != StatoComunicazione::terminato || !b.finestre.messaggi.empty())
            state.SkipWithError("the transfer did not end well");
        state.SetIterationTime(secondi(durata));
        totale += secondi(durata);
    }
    perRecord(state, totale);
}

} // namespace

BENCHMARK(DaAAlPacchetto)
    ->ArgName("modo")
    ->Arg(ModoTrasferimento::scrittura)
    ->Arg(ModoTrasferimento::lettura)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(RispostaCompleta)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(TrasferimentoIntero)
    ->ArgName("modo")
    ->Arg(ModoTrasferimento::scrittura)
    ->Arg(ModoTrasferimento::lettura)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
