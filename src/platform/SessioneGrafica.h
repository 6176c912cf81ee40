// Whether a program can open its windows at all, decided before Qt is started: without a
// display Qt's X11 platform ends the process with an abort and a page of advice.
#pragma once

namespace SessioneGrafica {

// True when no window can be opened: neither DISPLAY nor WAYLAND_DISPLAY is set (null or
// empty) and the platform asked for (QT_QPA_PLATFORM, or -platform NAME on the command line,
// which wins) is the X11 one "xcb", as it is when none is asked for. A platform that draws
// without a display (offscreen, minimal, ...) or a list that names one is left to Qt.
bool senzaSchermo(const char* display, const char* wayland, const char* piattaforma, int argc,
                  const char* const* argv);

// The check on this process's environment: without a display it writes one line on stderr,
// naming the program as it was called, and returns false.
bool disponibile(int argc, const char* const* argv);

// From its making to fine() (around the making of the QApplication), Qt's failure to open the
// display it was given (a server gone, a display refused) ends the program with Qt's own
// warnings, one line of ours and status 1 instead of an abort.
class Apertura {
public:
    explicit Apertura(const char* programma);
    ~Apertura();
    void fine();
    Apertura(const Apertura&) = delete;
    Apertura& operator=(const Apertura&) = delete;

private:
    bool attiva = true;
};

} // namespace SessioneGrafica
