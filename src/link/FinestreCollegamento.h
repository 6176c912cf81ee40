// The transfer's windows: the progress window statoFrm, the main window and its message boxes.
#pragma once

#include "link/InterfacceTrasferimento.h"

#include <QPointer>
#include <functional>

class Form1;
class statoFrm;

class FinestreCollegamento : public FinestreTrasferimento {
public:
    // annulla is what the progress window's "Annulla" asks of the transfer.
    FinestreCollegamento(Form1& form, std::function<void()> annulla);
    ~FinestreCollegamento() override;

    // The progress window of the transfer under way; null between transfers.
    statoFrm* stato() const;

    void mostraStato() override;
    void scaricaStato() override;
    void abilitaPrincipale(bool abilitata) override;
    void scriviStato(const std::string& testo) override;
    void disabilitaAnnulla() override;

    void impostaColoreRiempimento(std::uint32_t colore) override;
    int percentuale() const override;
    void impostaPercentuale(int percentuale) override;
    void mostraPercentuale(bool mostra) override;
    std::uint32_t coloreTesto() const override;
    void impostaColoreTesto(std::uint32_t colore) override;
    std::uint32_t coloreSfondo() const override;

    void messaggio(const std::string& testo, int stile, const std::string& titolo) override;
    void lasciaEventi() override;

    DatiProgrammazione configurazione() override;
    void AggiornaCampi(const DatiPeriferica& datiPeriferica) override;

private:
    Form1& form;
    std::function<void()> annulla;
    QPointer<statoFrm> finestra;
};
