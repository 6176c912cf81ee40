// Test double of the report's printer and pictures: records every text and line with the font
// in force, and measures texts in a made-up monospaced font whose width shows size and style.
#pragma once

#include "report/SuperficieReport.h"

#include <functional>
#include <string>
#include <vector>

struct OperazioneRegistrata {
    enum class Tipo { testo, linea, nuovaPagina };
    Tipo tipo;
    double x = 0, y = 0, x2 = 0, y2 = 0;
    std::string testo;
    double punti = 0;
    bool grassetto = false;
    bool corsivo = false;
    int spessore = 0;
};

class SuperficieRegistrata : public StampanteReport {
public:
    explicit SuperficieRegistrata(double larghezzaScala = 190) : larghezza(larghezzaScala) {}

    // The width of a text in the font in force: bold and italic change it, so a title measured
    // in the wrong font lands elsewhere.
    static double larghezzaIn(const std::string& t, double punti, bool grassetto, bool corsivo) {
        return double(t.size()) * punti * (grassetto ? 0.7 : 0.6) * (corsivo ? 1.1 : 1.0);
    }

    std::vector<OperazioneRegistrata> operazioni;
    // What a job's start answers, and what runs as it starts (to look at the windows then).
    bool accettaLavoro = true;
    bool accettaFine = true;
    std::function<void()> durante;
    std::vector<int> qualita;
    int lavoriFiniti = 0;

    std::vector<std::string> testi() const {
        std::vector<std::string> t;
        for (const OperazioneRegistrata& o : operazioni)
            if (o.tipo == OperazioneRegistrata::Tipo::testo) t.push_back(o.testo);
        return t;
    }

    bool inizia(int qualitaStampa) override {
        qualita.push_back(qualitaStampa);
        if (durante) durante();
        return accettaLavoro;
    }
    void nuovaPagina() override { registra(OperazioneRegistrata::Tipo::nuovaPagina); }
    bool fineDocumento() override {
        ++lavoriFiniti;
        return accettaFine;
    }

    void dimensioneFont(double p) override { punti = p; }
    void grassetto(bool attivo) override { inGrassetto = attivo; }
    void corsivo(bool attivo) override { inCorsivo = attivo; }
    void spessoreLinea(int pixel) override { spessore = pixel; }
    void testo(double x, double y, const std::string& t) override {
        OperazioneRegistrata& o = registra(OperazioneRegistrata::Tipo::testo);
        o.x = x;
        o.y = y;
        o.testo = t;
    }
    void linea(double x1, double y1, double x2, double y2) override {
        OperazioneRegistrata& o = registra(OperazioneRegistrata::Tipo::linea);
        o.x = x1;
        o.y = y1;
        o.x2 = x2;
        o.y2 = y2;
    }
    double larghezzaTesto(const std::string& t) override {
        return larghezzaIn(t, punti, inGrassetto, inCorsivo);
    }
    double larghezzaScala() override { return larghezza; }

    // The state a previous drawing may have left behind.
    double punti = 99;
    bool inGrassetto = true;
    bool inCorsivo = true;
    int spessore = 9;

private:
    OperazioneRegistrata& registra(OperazioneRegistrata::Tipo tipo) {
        OperazioneRegistrata o;
        o.tipo = tipo;
        o.punti = punti;
        o.grassetto = inGrassetto;
        o.corsivo = inCorsivo;
        o.spessore = spessore;
        operazioni.push_back(o);
        return operazioni.back();
    }

    double larghezza;
};
