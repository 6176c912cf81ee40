// A started Form1 whose COM1 is the line of a device simulator, with helpers to fill the
// window, run a transfer to its end and name what the device should hold.
#pragma once

#include "link/CollegamentoPeriferica.h"
#include "link/ImmagineDispositivo.h"
#include "link/statoFrm.h"
#include "record/FileProgrammazione.h"
#include "support/FinestraDiProva.h"
#include "support/SimulatorePeriferica.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

class FinestraCollegata : public ::testing::Test {
protected:
    // Long enough for a whole transfer, its retries and the close-down.
    static constexpr int attesaTrasferimento = 30000;

    void SetUp() override {
        ASSERT_TRUE(dispositivo.terminale().aperto());
        qputenv("QUORVANE_COM1", QFile::encodeName(dispositivo.percorso()));
        prova.avvia();
        ASSERT_NE(form().collegamento, nullptr);
    }
    void TearDown() override { qunsetenv("QUORVANE_COM1"); }

    Form1& form() { return prova.form(); }
    CollegamentoPeriferica& collegamento() { return *form().collegamento; }

    // The configuration's controls as a programming file holding dati would set them.
    void riempi(const DatiProgrammazione& dati) {
        const QString file = prova.percorso(QStringLiteral("riempi.prg"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const std::string byte = ScriviProgrammazione(dati);
        f.write(byte.data(), qint64(byte.size()));
        f.close();
        form().Carica_Dati(file);
    }

    // Waits until the progress window has gone and the main window is usable again.
    bool attendiFine(int millisecondi = attesaTrasferimento) {
        return QTest::qWaitFor(
            [&] { return !collegamento().finestraStato() && form().isEnabled(); }, millisecondi);
    }

    // The device's memory after a write of dati: each record at its address from the
    // installation file, filled with 0xFF to its byte count, a number's type byte last.
    std::string memoriaAttesa(const DatiProgrammazione& dati) {
        std::string memoria(SimulatorePeriferica::dimensioneMemoria,
                            SimulatorePeriferica::memoriaIniziale);
        const DatiPeriferica record = ImmagineDispositivo::RiempiPerScrittura(dati);
        for (int r = 1; r <= recordDispositivo; ++r) {
            const RecordIndirizzo& voce = form().tabellaIndirizzi[std::size_t(r)];
            const auto n = std::size_t(voce.valoreNumeroByte());
            std::string campo = record[std::size_t(r)];
            if (ImmagineDispositivo::recordNumero(r)) {
                const char tipo = campo.back();
                campo.pop_back();
                campo.resize(n - 1, '\xFF');
                campo += tipo;
            } else {
                campo.resize(n, '\xFF');
            }
            memoria.replace(std::size_t(voce.valoreIndirizzo()), n, campo);
        }
        return memoria;
    }

    SimulatorePeriferica dispositivo;
    FinestraDiProva prova;
};
