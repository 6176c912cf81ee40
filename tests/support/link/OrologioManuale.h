// A manual clock for the core's tests: time moves only when a test says so, and timer firings
// and scheduled device actions run in time order.
#pragma once

#include "link/InterfacceTrasferimento.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

class TimerManuale;

class OrologioManuale {
public:
    using Azione = std::function<void()>;

    long adesso() const { return ora; }

    // Runs azione once the clock reaches quando; what is due at the same moment runs in the
    // order it was scheduled or started.
    void pianifica(long quando, Azione azione) {
        pianificate.push_back({std::max(quando, ora), ++sequenza, std::move(azione)});
    }
    void dopo(long ms, Azione azione) { pianifica(ora + ms, std::move(azione)); }
    void annullaPianificate() { pianificate.clear(); }
    bool niente() const { return pianificate.empty(); }

    // Moves the clock ms forward, running everything that falls due on the way.
    inline void avanza(long ms);

private:
    friend class TimerManuale;
    struct Pianificata {
        long quando;
        long seq;
        Azione azione;
    };
    long ora = 0;
    long sequenza = 0;
    std::vector<Pianificata> pianificate;
    std::vector<TimerManuale*> timer;
};

// A repeating timer on the manual clock, like the window timers it stands for: it fires every
// interval until stopped, and start() always begins a new count from now.
class TimerManuale : public Temporizzatore {
public:
    explicit TimerManuale(OrologioManuale& orologio) : orologio(orologio) {
        orologio.timer.push_back(this);
    }
    ~TimerManuale() override { std::erase(orologio.timer, this); }
    TimerManuale(const TimerManuale&) = delete;
    TimerManuale& operator=(const TimerManuale&) = delete;

    std::function<void()> alloScadere;
    int avvii = 0;   // calls of start()
    int scadute = 0; // firings

    void start() override {
        attivo_ = true;
        scadenza_ = orologio.ora + intervallo_;
        seq = ++orologio.sequenza;
        ++avvii;
    }
    void stop() override { attivo_ = false; }
    void setInterval(int millisecondi) override { intervallo_ = millisecondi; }
    int interval() const override { return intervallo_; }
    bool attivo() const override { return attivo_; }

    // When the running timer fires next; meaningful only while it runs.
    long scadenza() const { return scadenza_; }
    long restante() const { return scadenza_ - orologio.ora; }

private:
    friend class OrologioManuale;
    OrologioManuale& orologio;
    bool attivo_ = false;
    int intervallo_ = 0;
    long scadenza_ = 0;
    long seq = 0;
};

void OrologioManuale::avanza(long ms) {
    const long fine = ora + ms;
    for (int giri = 0;; ++giri) {
        if (giri > 1'000'000) throw std::runtime_error("the clock never came to rest");
        TimerManuale* primoTimer = nullptr;
        for (TimerManuale* t : timer)
            if (t->attivo_ && t->intervallo_ > 0 && t->scadenza_ <= fine &&
                (!primoTimer || t->scadenza_ < primoTimer->scadenza_ ||
                 (t->scadenza_ == primoTimer->scadenza_ && t->seq < primoTimer->seq)))
                primoTimer = t;
        auto prima = pianificate.end();
        for (auto it = pianificate.begin(); it != pianificate.end(); ++it)
            if (it->quando <= fine && (prima == pianificate.end() || it->quando < prima->quando ||
                                       (it->quando == prima->quando && it->seq < prima->seq)))
                prima = it;
        const bool tocca =
            prima != pianificate.end() &&
            (!primoTimer || prima->quando < primoTimer->scadenza_ ||
             (prima->quando == primoTimer->scadenza_ && prima->seq < primoTimer->seq));
        // A test may move the clock from inside an event (as pending events run in a modal
        // box or a fill of the gauge); time never runs backwards for the outer call.
        if (tocca) {
            ora = std::max(ora, prima->quando);
            Azione azione = std::move(prima->azione);
            pianificate.erase(prima);
            azione();
        } else if (primoTimer) {
            ora = std::max(ora, primoTimer->scadenza_);
            primoTimer->scadenza_ = ora + primoTimer->intervallo_;
            primoTimer->seq = ++sequenza;
            ++primoTimer->scadute;
            if (primoTimer->alloScadere) primoTimer->alloScadere();
        } else {
            break;
        }
    }
    ora = std::max(ora, fine);
}
