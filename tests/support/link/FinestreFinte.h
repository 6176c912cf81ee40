// The transfer's windows for the core's tests: the progress window, the main window's enabling
// and its controls, and message boxes, all recorded.
#pragma once

#include "link/InterfacceTrasferimento.h"

#include <functional>
#include <string>
#include <vector>

struct MessaggioVisto {
    std::string testo;
    int stile;
    std::string titolo;
};

class FinestreFinte : public FinestreTrasferimento {
public:
    // The progress window and its gauge.
    bool statoCaricato = false;
    int caricamenti = 0;
    int scaricamenti = 0;
    int usiAScaricata = 0; // writes to statoFrm while it is not loaded: never right
    std::string etichetta;
    std::vector<std::string> stati; // every status text, in order
    bool annullaAbilitato = true;
    std::uint32_t riempimento = Colore::nero;
    int percentuale_ = 0;
    std::vector<int> percentuali; // every fill percentage set, in order
    bool percentualeVisibile = false;
    std::uint32_t testo = Colore::nero;
    std::uint32_t sfondo = Colore::bianco;

    bool principaleAbilitata = true;

    std::vector<MessaggioVisto> messaggi;
    bool messaggioAperto = false;
    std::function<void()> duranteMessaggio; // runs while a box shows
    int lasciaEventiChiamate = 0;
    std::function<void()> duranteEventi; // the pending events that lasciaEventi lets run

    DatiProgrammazione configurazioneAttuale;
    std::vector<DatiPeriferica> aggiornamenti; // every AggiornaCampi, with its records

    // Calls that order matters for: "mostra", "scarica", "abilita", "disabilita", "messaggio".
    std::vector<std::string> registro;

    void mostraStato() override {
        statoCaricato = true;
        ++caricamenti;
        etichetta = "Label1";
        annullaAbilitato = true;
        riempimento = Colore::nero;
        percentuale_ = 0;
        percentualeVisibile = false;
        testo = Colore::nero;
        sfondo = Colore::bianco;
        registro.push_back("mostra");
    }
    void scaricaStato() override {
        statoCaricato = false;
        ++scaricamenti;
        principaleAbilitata = true;
        registro.push_back("scarica");
    }
    void abilitaPrincipale(bool abilitata) override {
        principaleAbilitata = abilitata;
        registro.push_back(abilitata ? "abilita" : "disabilita");
    }
    void scriviStato(const std::string& t) override {
        usa();
        etichetta = t;
        stati.push_back(t);
    }
    void disabilitaAnnulla() override {
        usa();
        annullaAbilitato = false;
    }
    void impostaColoreRiempimento(std::uint32_t colore) override {
        usa();
        riempimento = colore;
    }
    int percentuale() const override { return percentuale_; }
    void impostaPercentuale(int p) override {
        usa();
        percentuale_ = p;
        percentuali.push_back(p);
    }
    void mostraPercentuale(bool mostra) override {
        usa();
        percentualeVisibile = mostra;
    }
    std::uint32_t coloreTesto() const override { return testo; }
    void impostaColoreTesto(std::uint32_t colore) override {
        usa();
        testo = colore;
    }
    std::uint32_t coloreSfondo() const override { return sfondo; }

    void messaggio(const std::string& t, int stile, const std::string& titolo) override {
        messaggi.push_back({t, stile, titolo});
        registro.push_back("messaggio");
        messaggioAperto = true;
        if (duranteMessaggio) duranteMessaggio();
        messaggioAperto = false;
    }
    void lasciaEventi() override {
        ++lasciaEventiChiamate;
        if (duranteEventi) duranteEventi();
    }

    DatiProgrammazione configurazione() override { return configurazioneAttuale; }
    void AggiornaCampi(const DatiPeriferica& datiPeriferica) override {
        aggiornamenti.push_back(datiPeriferica);
        registro.push_back("AggiornaCampi");
    }

private:
    void usa() {
        if (!statoCaricato) ++usiAScaricata;
    }
};
