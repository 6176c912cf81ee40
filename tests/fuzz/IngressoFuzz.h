// The fuzz targets' input as a sequence of small values, read by the targets and written by the
// seed generator with the same layout, and the check that stops a target at a broken rule.
#pragma once

#include "record/DatiProgrammazione.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// A broken rule is a crash for the fuzzer: it keeps the input that led to it.
#define VERIFICA(condizione)                                                                       \
    do {                                                                                           \
        if (!(condizione)) {                                                                       \
            std::fprintf(stderr, "%s:%d: rule broken: %s\n", __FILE__, __LINE__, #condizione);     \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

// Values from the bytes in order; past the end every value is 0 and every text empty.
// A value up to massimo takes one byte, or two (high byte first) when massimo exceeds 255.
class LettoreIngresso {
public:
    explicit LettoreIngresso(std::string_view byte) : resto(byte) {}

    bool finito() const { return resto.empty(); }

    int byte() {
        if (resto.empty()) return 0;
        const int b = static_cast<unsigned char>(resto.front());
        resto.remove_prefix(1);
        return b;
    }

    int intero(int massimo) {
        const int grezzo = massimo > 255 ? byte() * 256 + byte() : byte();
        return grezzo % (massimo + 1);
    }

    // A length up to massimo, then that many bytes (fewer where the input ends).
    std::string testo(int massimo) {
        const std::size_t n = static_cast<std::size_t>(intero(massimo));
        const std::string t(resto.substr(0, n));
        resto.remove_prefix(t.size());
        return t;
    }

private:
    std::string_view resto;
};

class ScrittoreIngresso {
public:
    std::string byte;

    void unByte(int b) { byte += static_cast<char>(b); }
    void intero(int valore, int massimo) {
        if (massimo > 255) unByte(valore / 256);
        unByte(valore % 256);
    }
    void testo(const std::string& t, int massimo) {
        intero(static_cast<int>(t.size()), massimo);
        byte += t;
    }
};

// Texts in the input may be longer than any box or slot, so that cutting is exercised too.
inline constexpr int testoMassimo = 400;

// Every part of a configuration in one order, for the reader and the writer of the input.
template <typename Dati, typename Testo, typename Tipo>
void PercorriConfigurazione(Dati& d, Testo testo, Tipo tipo) {
    for (auto* t :
         {&d.cognomeNome, &d.ragioneSociale, &d.indirizzoUtente, &d.localita, &d.cap, &d.telefono,
          &d.note, &d.codicePeriferica, &d.numeroCentroServizi, &d.messaggioDatiUtente,
          &d.messaggioAperto, &d.messaggioChiuso, &d.messaggioBatteria, &d.codiceInterrogazione})
        testo(*t);
    for (auto& t : d.messaggioIngresso)
        testo(t);
    for (auto& n : d.numeri) {
        testo(n.numero);
        tipo(n.tipo);
    }
    for (std::size_t u = 0; u < numeroUscite; ++u) {
        testo(d.codiceAttivazione[u]);
        testo(d.messaggioAttivazione[u]);
        testo(d.codiceDisattivazione[u]);
        testo(d.messaggioDisattivazione[u]);
    }
}

inline DatiProgrammazione LeggiConfigurazione(LettoreIngresso& in) {
    DatiProgrammazione d;
    PercorriConfigurazione(
        d, [&](std::string& t) { t = in.testo(testoMassimo); },
        [&](TipoNumero& t) { t = static_cast<TipoNumero>(in.intero(3)); });
    return d;
}

inline void ScriviConfigurazione(ScrittoreIngresso& out, const DatiProgrammazione& d) {
    PercorriConfigurazione(
        d, [&](const std::string& t) { out.testo(t, testoMassimo); },
        [&](TipoNumero t) { out.intero(static_cast<int>(t), 3); });
}
