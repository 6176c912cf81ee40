// A started and active Form1 of the build a test is run with, whose COM1 names a device that
// does not exist (a transfer ends at once with its port message).
#pragma once

#include "support/FinestraDiProva.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

class FinestraPerBuild : public ::testing::TestWithParam<Profilo> {
protected:
    void SetUp() override {
        qputenv("QUORVANE_COM1", QFile::encodeName(assente.filePath(QStringLiteral("nessuna"))));
        prova = std::make_unique<FinestraDiProva>(GetParam());
        f = &prova->avvia();
        attiva();
    }
    void TearDown() override {
        prova.reset();
        qunsetenv("QUORVANE_COM1");
    }

    void attiva() {
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    }

    QTemporaryDir assente;
    std::unique_ptr<FinestraDiProva> prova;
    Form1* f = nullptr;
};

// Names the instances of a suite by build.
inline std::string nomeBuild(const ::testing::TestParamInfo<Profilo>& i) {
    return i.param == Profilo::Quorvane1 ? "Quorvane1" : "Quorvane2";
}
