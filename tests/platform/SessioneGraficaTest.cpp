// The check for a display made before Qt starts: which environments and command lines have
// none, and what a program without one says.
#include "platform/SessioneGrafica.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Caso {
    const char* display;
    const char* wayland;
    const char* piattaforma;
    std::vector<const char*> argomenti;
    bool senza;
};

TEST(SessioneGrafica, NoDisplayOnlyWhereTheX11PlatformWouldHaveNone) {
    const Caso casi[] = {
        {nullptr, nullptr, nullptr, {}, true},
        {"", "", "", {}, true}, // set but empty is no display either
        {":0", nullptr, nullptr, {}, false},
        {nullptr, "wayland-0", nullptr, {}, false},
        {nullptr, nullptr, "xcb", {}, true},
        {nullptr, nullptr, "xcb:nograb", {}, true},
        {nullptr, nullptr, "offscreen", {}, false},
        {nullptr, nullptr, "minimal", {}, false},
        {nullptr, nullptr, "offscreen:fontengine=freetype", {}, false},
        {nullptr, nullptr, "xcb;offscreen", {}, false}, // Qt falls back to the second
        {nullptr, nullptr, "wayland", {}, false},       // its default socket may be there
        {nullptr, nullptr, ";", {}, true},
        // The command line's platform wins over the environment's, with one dash or two.
        {nullptr, nullptr, nullptr, {"-platform", "offscreen"}, false},
        {nullptr, nullptr, nullptr, {"--platform", "offscreen"}, false},
        {nullptr, nullptr, "offscreen", {"-platform", "xcb"}, true},
        {nullptr, nullptr, nullptr, {"-platform"}, true}, // no name after it
        {nullptr, nullptr, nullptr, {"offscreen"}, true},
        {nullptr, nullptr, nullptr, {"-platformpluginpath", "/tmp", "offscreen"}, true},
    };
    for (const Caso& caso : casi) {
        std::vector<const char*> argv{"Quorvane2"};
        argv.insert(argv.end(), caso.argomenti.begin(), caso.argomenti.end());
        std::string descrizione = std::string("DISPLAY=") + (caso.display ? caso.display : "-") +
                                  " WAYLAND_DISPLAY=" + (caso.wayland ? caso.wayland : "-") +
                                  " QT_QPA_PLATFORM=" + (caso.piattaforma ? caso.piattaforma : "-");
        for (const char* a : caso.argomenti)
            descrizione += std::string(" ") + a;
        EXPECT_EQ(SessioneGrafica::senzaSchermo(caso.display, caso.wayland, caso.piattaforma,
                                                int(argv.size()), argv.data()),
                  caso.senza)
            << descrizione;
    }
}

TEST(SessioneGrafica, WithoutADisplayTheProgramSaysSoInOneLineUnderItsOwnName) {
    const char* argv[] = {"/usr/local/bin/quorvane"};
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    testing::internal::CaptureStderr();
    const bool disponibile = SessioneGrafica::disponibile(1, argv);
    const std::string detto = testing::internal::GetCapturedStderr();
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    EXPECT_FALSE(disponibile);
    EXPECT_EQ(detto, "quorvane: nessuno schermo grafico (DISPLAY e WAYLAND_DISPLAY non sono "
                     "impostate); avviare il programma da una sessione grafica.\n");

    testing::internal::CaptureStderr();
    EXPECT_TRUE(SessioneGrafica::disponibile(1, argv)); // offscreen, as the tests run
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

} // namespace
