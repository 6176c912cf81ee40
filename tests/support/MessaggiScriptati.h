// Message boxes for the tests: every box shown is recorded, answers come from a script.
#pragma once

#include "platform/MessageBox.h"

#include <QString>
#include <deque>
#include <functional>
#include <vector>

struct MessaggioMostrato {
    QString testo;
    int stile;
    QString titolo;
};

class MessaggiScriptati : public FinestraMessaggi {
public:
    // Answers in the order given; with none left a box is closed with its first button
    // (OK, or Yes for the question boxes).
    std::deque<int> risposte;
    std::vector<MessaggioMostrato> mostrati;
    // Runs while a box is "shown", as the real modal box lets events run.
    std::function<void()> durante;

    int MsgBox(const QString& testo, int stile, const QString& titolo) override {
        mostrati.push_back({testo, stile, titolo});
        if (durante) durante();
        if (!risposte.empty()) {
            const int r = risposte.front();
            risposte.pop_front();
            return r;
        }
        return (stile & 7) == Stile::siNoAnnulla || (stile & 7) == Stile::siNo ? Risposta::si
                                                                               : Risposta::ok;
    }
};
