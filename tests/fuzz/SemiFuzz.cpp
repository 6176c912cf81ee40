// Writes the fuzz targets' seeds, small real inputs each: the installation file, saved
// programming files, a read after a write, whole writes and reads as transfer scripts, reports.
// Usage: semi_fuzz FOLDER QUORVANE_INI; each target's seeds go into FOLDER/<target>.
#include "fuzz/CopioneTrasferimento.h"
#include "support/link/BancoTrasferimento.h"
#include "support/link/ConfigurazioneDiProva.h"

#include "link/ImmagineDispositivo.h"
#include "link/Pacchetti.h"
#include "record/FileProgrammazione.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

fs::path cartellaBase;

void Semina(const std::string& bersaglio, const std::string& nome, const std::string& byte) {
    const fs::path cartella = cartellaBase / bersaglio;
    fs::create_directories(cartella);
    std::ofstream(cartella / nome, std::ios::binary) << byte;
}

void Operazioni(ScrittoreIngresso& out, std::initializer_list<Operazione> ops) {
    for (Operazione op : ops)
        ScriviOperazione(out, op);
}

void Chunk(ScrittoreIngresso& out, const std::string& byte) {
    ScriviOperazione(out, Operazione::chunk);
    out.testo(byte, 255);
}

void Avanza(ScrittoreIngresso& out, int ms) {
    ScriviOperazione(out, Operazione::avanza);
    out.intero(ms, 9999);
}

// A whole exchange with a working device, each reply in its own chunk; guasto(r) leaves
// record r's first reply out, so that its answer timer runs out and the record goes again.
template <typename Guasto> std::string Scambio(bool scrive, Guasto guasto) {
    ScrittoreIngresso out;
    ScriviOperazione(out, scrive ? Operazione::programma : Operazione::leggi);
    if (scrive) out.intero(0, 1);
    Avanza(out, 100);
    Chunk(out, "A");
    for (int r = 1; r <= recordDispositivo; ++r) {
        Avanza(out, 40);
        Chunk(out, "A");
        if (guasto(r)) {
            Avanza(out, 3000);
            Chunk(out, "A");
        }
        Avanza(out, 20);
        Chunk(out, scrive ? std::string("\xE4") : Risposta(r));
    }
    Avanza(out, 40);
    Chunk(out, "A");
    Avanza(out, 3000);
    return out.byte;
}

// What the device model does (see the target): 0 "A", 1 the answer, 2 the answer with the
// next "A", 3 the packet lost.
void Dispositivo(ScrittoreIngresso& out, int cosa) {
    ScriviOperazione(out, Operazione::dispositivo);
    out.intero(cosa, 4 * 256 - 1);
}

// A whole exchange with the device model, whose records are "A", "S" and 0xE4; tardivo(r)
// has record r's first answer come after its answer timer, and the model ask again after it.
template <typename Tardivo> std::string ScambioModello(bool scrive, bool conA, Tardivo tardivo) {
    ScrittoreIngresso out;
    ScriviOperazione(out, scrive ? Operazione::programma : Operazione::leggi);
    if (scrive) out.intero(0, 1);
    Avanza(out, 100);
    Dispositivo(out, 0);
    Avanza(out, 40);
    Dispositivo(out, 0);
    for (int r = 1; r <= recordDispositivo; ++r) {
        if (tardivo(r)) {
            Avanza(out, 3100);
            Dispositivo(out, 1);
            Avanza(out, 40);
            Dispositivo(out, 0);
        }
        Avanza(out, 20);
        if (conA) {
            Dispositivo(out, 2);
        } else {
            Dispositivo(out, 1);
            Avanza(out, 40);
            Dispositivo(out, 0);
        }
    }
    Avanza(out, 3000);
    return out.byte;
}

void SemiFile() {
    Semina("fuzz_file_programmazione", "prova.prg", ScriviProgrammazione(ConfigurazioneDiProva()));
    Semina("fuzz_file_programmazione", "vuota.prg", ScriviProgrammazione(DatiProgrammazione{}));
    Semina("fuzz_file_programmazione", "corta.prg",
           ScriviProgrammazione(ConfigurazioneDiProva()).substr(0, 600));
}

void SemiAvvio(const std::string& ini) {
    Semina("fuzz_avvio", "Quorvane.ini", ini);
    Semina("fuzz_avvio", "senza_centri.ini", ini.substr(0, ini.find("[Centro Servizi]")));
    Semina("fuzz_avvio", "cinquanta_coppie.ini",
           ini.substr(0, ini.find("798,4")) + ini.substr(ini.find("[Centro Servizi]")));
}

// The shipped table and what a read brings back after a write of the test configuration.
void SemiImmagine() {
    const TabellaIndirizzi tabella = TabellaSpedita();
    const DatiPeriferica scritta = ImmagineDispositivo::RiempiPerScrittura(ConfigurazioneDiProva());
    ScrittoreIngresso out;
    out.intero(recordDispositivo, 60);
    for (int r = 1; r <= recordDispositivo; ++r) {
        out.testo(tabella[static_cast<std::size_t>(r)].indirizzo, 5);
        out.testo(tabella[static_cast<std::size_t>(r)].numeroByte, 4);
    }
    out.intero(recordDispositivo, 70);
    for (int r = 1; r <= recordDispositivo; ++r) {
        const std::string p = CostruisciPacchetto(Pacchetti::scrittura, tabella, scritta, r);
        out.testo(p.substr(4, p.size() - 5), 252);
    }
    Semina("fuzz_immagine", "lettura_dopo_scrittura", out.byte);
}

void SemiTrasferimento() {
    const auto nessuno = [](int) { return false; };
    Semina("fuzz_trasferimento", "scrittura", Scambio(true, nessuno));
    Semina("fuzz_trasferimento", "lettura", Scambio(false, nessuno));
    Semina("fuzz_trasferimento", "scrittura_ripetuta", Scambio(true, [](int r) { return r == 3; }));
    Semina("fuzz_trasferimento", "lettura_ripetuta", Scambio(false, [](int r) { return r == 50; }));

    const auto alcuni = [](int r) { return r == 1 || r == 3 || r == 51; };
    Semina("fuzz_trasferimento", "modello_lettura_tardiva", ScambioModello(false, false, alcuni));
    Semina("fuzz_trasferimento", "modello_lettura_tardiva_con_a",
           ScambioModello(false, true, alcuni));
    Semina("fuzz_trasferimento", "modello_scrittura_tardiva", ScambioModello(true, true, alcuni));

    // A read answered by a working device throughout, and a write given up before the device
    // spoke.
    ScrittoreIngresso lettura;
    ScriviOperazione(lettura, Operazione::leggi);
    for (int i = 0; i < 2 * recordDispositivo + 2; ++i) {
        ScriviOperazione(lettura, Operazione::rispostaGiusta);
        lettura.intero(0, 1);
    }
    Avanza(lettura, 3000);
    Semina("fuzz_trasferimento", "lettura_giusta", lettura.byte);

    ScrittoreIngresso annullata;
    ScriviOperazione(annullata, Operazione::programma);
    annullata.intero(0, 1);
    Avanza(annullata, 1000);
    Operazioni(annullata, {Operazione::annulla});
    Semina("fuzz_trasferimento", "annullata", annullata.byte);

    // A device that stops after the handshake, with an "A" and a clock step while the
    // communication error shows, and a refused port with an "A" during its message.
    ScrittoreIngresso muta;
    Operazioni(muta, {Operazione::duranteMessaggio, Operazione::chunk});
    muta.testo("A", 255);
    Operazioni(muta, {Operazione::duranteMessaggio, Operazione::avanza});
    muta.intero(5000, 9999);
    ScriviOperazione(muta, Operazione::leggi);
    Chunk(muta, "A");
    Avanza(muta, 5000);
    Operazioni(muta, {Operazione::portaRifiutata, Operazione::duranteMessaggio,
                      Operazione::eventoTardivo});
    muta.testo("A", 255);
    ScriviOperazione(muta, Operazione::leggi);
    Semina("fuzz_trasferimento", "muta_e_porta_rifiutata", muta.byte);
}

void SemiReport() {
    ScrittoreIngresso prova;
    prova.intero(0, 1);
    ScriviConfigurazione(prova, ConfigurazioneDiProva());
    Semina("fuzz_report", "prova_quorvane2", prova.byte);
    ScrittoreIngresso vuota;
    vuota.intero(1, 1);
    ScriviConfigurazione(vuota, DatiProgrammazione{});
    Semina("fuzz_report", "vuota_quorvane1", vuota.byte);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: semi_fuzz FOLDER QUORVANE_INI\n";
        return 2;
    }
    cartellaBase = argv[1];
    std::ifstream file(argv[2], std::ios::binary);
    const std::string ini{std::istreambuf_iterator<char>(file), {}};
    if (!file || ini.empty()) {
        std::cerr << "cannot read " << argv[2] << "\n";
        return 1;
    }
    SemiFile();
    SemiAvvio(ini);
    SemiImmagine();
    SemiTrasferimento();
    SemiReport();
    return 0;
}
