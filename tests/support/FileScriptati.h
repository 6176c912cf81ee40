// File dialogs for the tests: each dialog shown takes the next scripted choice, or is cancelled.
#pragma once

#include "platform/FinestraFile.h"

#include <QString>
#include <deque>
#include <optional>
#include <vector>

class FileScriptati : public FinestraFile {
public:
    // std::nullopt cancels the dialog; with nothing left every dialog is cancelled.
    std::deque<std::optional<QString>> scelte;
    struct Mostrato {
        bool salva;
        CommonDialog impostazioni;
    };
    std::vector<Mostrato> mostrati;

    bool ShowOpen(CommonDialog& d) override { return mostra(d, false); }
    bool ShowSave(CommonDialog& d) override { return mostra(d, true); }

private:
    bool mostra(CommonDialog& d, bool salva) {
        mostrati.push_back({salva, d});
        if (scelte.empty()) return false;
        const std::optional<QString> scelta = scelte.front();
        scelte.pop_front();
        if (!scelta) return false;
        d.FileName = *scelta;
        return true;
    }
};
