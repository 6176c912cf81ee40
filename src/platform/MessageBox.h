// Message boxes chosen by a numeric style code (icon and buttons), behind a seam that tests script.
#pragma once

#include <QString>

namespace Stile {
inline constexpr int soloOk = 0;
inline constexpr int siNoAnnulla = 3;
inline constexpr int siNo = 4;
inline constexpr int critico = 16;
inline constexpr int domanda = 32;
inline constexpr int esclamazione = 48;
inline constexpr int informazione = 64;
} // namespace Stile

// The button that closed the box.
namespace Risposta {
inline constexpr int ok = 1;
inline constexpr int annulla = 2;
inline constexpr int si = 6;
inline constexpr int no = 7;
} // namespace Risposta

class FinestraMessaggi {
public:
    virtual ~FinestraMessaggi() = default;
    // Shows a modal box (buttons: style & 7; icon: style & 0x70) and returns the button pressed.
    virtual int MsgBox(const QString& testo, int stile, const QString& titolo) = 0;
};

class FinestraMessaggiQt : public FinestraMessaggi {
public:
    int MsgBox(const QString& testo, int stile, const QString& titolo) override;
};
