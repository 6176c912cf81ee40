/*
 * Decides before Qt starts whether a window can open, and takes over if Qt then fails to open its
 * display. disponibile() hands the environment and command line to senzaSchermo(), which looks at
 * the requested platforms only when both display variables are unset or empty. Apertura installs a
 * message handler that ends the process on a fatal message, until fine() puts the previous one
 * back.
 */
#include "platform/SessioneGrafica.h"

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// The program's name as it was called, without its folder.
std::string_view nomeProgramma(const char* argv0) {
    std::string_view nome = argv0 && *argv0 ? argv0 : "quorvane";
    if (const auto barra = nome.rfind('/'); barra != std::string_view::npos)
        nome.remove_prefix(barra + 1);
    return nome;
}

// The handler takes no user data, so Apertura leaves it these. The view points into the caller's
// string, which must live until fine(). Only one Apertura may be active: a second would record
// gestoreApertura as its own predecessor, and the handler would call itself without end.
std::string_view programmaInApertura;
QtMessageHandler gestorePrecedente = nullptr;

void gestoreApertura(QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo) {
    if (tipo != QtFatalMsg) {
        gestorePrecedente(tipo, contesto, testo);
        return;
    }
    std::fprintf(stderr,
                 "%.*s: impossibile aprire lo schermo grafico; avviare il programma da una "
                 "sessione grafica.\n",
                 int(programmaInApertura.size()), programmaInApertura.data());
    // _Exit runs no exit handlers or destructors and need not flush streams, so the flush comes
    // first.
    std::fflush(stderr);
    std::_Exit(1);
}

bool vuota(const char* valore) {
    return !valore || !*valore;
}

// Qt takes "-platform NAME" and "--platform NAME"; the last one counts.
std::string_view piattaformaRichiesta(const char* ambiente, int argc, const char* const* argv) {
    std::string_view scelta = vuota(ambiente) ? std::string_view() : std::string_view(ambiente);
    // Stopping one short of the end ignores a trailing -platform that has no value.
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view argomento = argv[i];
        if (argomento.starts_with("--")) argomento.remove_prefix(1);
        if (argomento == "-platform") scelta = argv[++i];
    }
    return scelta;
}

// NAME[:options] entries separated by ";", tried in turn; none at all means the X11 one.
bool soloX11(std::string_view elenco) {
    // For example, "xcb:a;;offscreen" passes "xcb" and the empty entry, then gives false at
    // "offscreen".
    for (;;) {
        const auto fine = elenco.find(';');
        const std::string_view voce = elenco.substr(0, fine);
        const std::string_view nome = voce.substr(0, voce.find(':'));
        if (!nome.empty() && nome != "xcb") return false;
        if (fine == std::string_view::npos) return true;
        elenco.remove_prefix(fine + 1);
    }
}

} // namespace

namespace SessioneGrafica {

bool senzaSchermo(const char* display, const char* wayland, const char* piattaforma, int argc,
                  const char* const* argv) {
    if (!vuota(display) || !vuota(wayland)) return false;
    return soloX11(piattaformaRichiesta(piattaforma, argc, argv));
}

bool disponibile(int argc, const char* const* argv) {
    if (!senzaSchermo(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"),
                      std::getenv("QT_QPA_PLATFORM"), argc, argv))
        return true;
    const std::string_view nome = nomeProgramma(argc > 0 ? argv[0] : nullptr);
    std::fprintf(stderr,
                 "%.*s: nessuno schermo grafico (DISPLAY e WAYLAND_DISPLAY non sono impostate); "
                 "avviare il programma da una sessione grafica.\n",
                 int(nome.size()), nome.data());
    return false;
}

Apertura::Apertura(const char* programma) {
    programmaInApertura = nomeProgramma(programma);
    gestorePrecedente = qInstallMessageHandler(gestoreApertura);
}

Apertura::~Apertura() {
    fine();
}

void Apertura::fine() {
    // The destructor comes here again after an explicit fine(); without the flag it would replace
    // any handler installed since.
    if (!attiva) return;
    attiva = false;
    qInstallMessageHandler(gestorePrecedente);
}

} // namespace SessioneGrafica
