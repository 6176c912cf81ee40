// The launcher: the build chosen by the screen's width, its path, the splash window's wait, a
// failed start, the hidden button, and a real detached start.
#include "support/LeggibilitaDidascalie.h"
#include "support/MessaggiScriptati.h"

#include "launcher/SceltaProgramma.h"
#include "launcher/ServiziLauncher.h"
#include "launcher/mainFrm.h"
#include "platform/PuntatoreMouse.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// The choice is an equality test on 640, not a threshold. The neighbours 639 and 641 go to
// Quorvane2, and so do 320 and 0, so a screen narrower than 640 does not fall back to the small
// build.
TEST(SceltaProgramma, OnlyAScreenExactly640PixelsWideGetsThe640x480Build) {
    const std::pair<int, const char*> casi[] = {
        {640, "Quorvane1"}, {800, "Quorvane2"}, {1024, "Quorvane2"}, {320, "Quorvane2"},
        {639, "Quorvane2"}, {641, "Quorvane2"}, {0, "Quorvane2"},    {1920, "Quorvane2"},
    };
    for (const auto& [larghezza, nome] : casi)
        EXPECT_EQ(SceltaProgramma::nomeProgramma(larghezza), QString::fromUtf8(nome)) << larghezza;
}

// Trailing separators on the folder are collapsed before the join: "/opt/quorvane//" gives
// "/opt/quorvane/Quorvane2". The root is the edge case, where the result must be "/Quorvane2" and
// not "//Quorvane2". Spaces pass through without quoting.
TEST(SceltaProgramma, JoinsFolderAndNameWithOneSeparator) {
    const std::pair<const char*, const char*> casi[] = {
        {"/opt/quorvane", "/opt/quorvane/Quorvane2"},
        {"/opt/quorvane/", "/opt/quorvane/Quorvane2"},
        {"/opt/quorvane//", "/opt/quorvane/Quorvane2"},
        {"/", "/Quorvane2"},
        {"/home/mario rossi/Quorvane SMS", "/home/mario rossi/Quorvane SMS/Quorvane2"},
    };
    for (const auto& [cartella, percorso] : casi)
        EXPECT_EQ(SceltaProgramma::percorsoProgramma(QString::fromUtf8(cartella),
                                                     QStringLiteral("Quorvane2")),
                  QString::fromUtf8(percorso))
            << cartella;
}

struct SchermoFinto : SchermoPrimario {
    // Can be changed between two loads of the same window. The default of 800 selects Quorvane2.
    int larghezza = 800;
    int larghezzaPixel() const override { return larghezza; }
};

// Starts no process. The path is noted before the answer is given, so a start that fails is
// recorded too.
struct AvvioRegistrato : AvvioProgrammi {
    std::vector<QString> avviati;
    bool riesce = true;
    bool avvia(const QString& percorso) override {
        avviati.push_back(percorso);
        return riesce;
    }
};

// Member order matters here. The window receives the addresses of the three fakes, so they are
// declared before it and destroyed after it; the spy comes last because it watches the window. The
// folder ends in a slash, so each expected path also checks the join.
class Splash : public ::testing::Test {
protected:
    // The pointer shape is shared by the whole process and Form_Load turns it into the hourglass.
    // Without this reset the next test would begin with it.
    void TearDown() override { PuntatoreMouse::imposta(PuntatoreMouse::predefinito); }

    SchermoFinto schermo;
    AvvioRegistrato avvio;
    MessaggiScriptati messaggi;
    mainFrm finestra{ServiziLauncher{&schermo, &avvio, &messaggi, QStringLiteral("/opt/q/")}};
    QSignalSpy terminato{&finestra, &mainFrm::terminato};
};

// A dark desktop scheme set before the window is made leaves its captions readable.
TEST(SplashColori, CaptionsReadOnTheirBackgroundUnderADarkScheme) {
    // The palette belongs to the application, so it is saved here and put back at the end for the
    // tests that follow.
    const QPalette prima = QApplication::palette();
    QApplication::setPalette(paletteScura());
    {
        // The inner scope destroys the window before the old palette returns, so the window lives
        // under the dark one alone.
        SchermoFinto schermo;
        AvvioRegistrato avvio;
        MessaggiScriptati messaggi;
        mainFrm finestra{ServiziLauncher{&schermo, &avvio, &messaggi, QStringLiteral("/opt/q/")}};
        finestra.show();
        verificaLeggibili(&finestra, "splash window");
    }
    QApplication::setPalette(prima);
}

TEST_F(Splash, LoadsCentredWithTheHourglassAndWaitsThreeSeconds) {
    finestra.Form_Load();
    EXPECT_TRUE(finestra.isVisible());
    EXPECT_EQ(PuntatoreMouse::valore(), PuntatoreMouse::clessidra);
    // At 15 twips to the pixel, 7875 / 15 = 525 and 4860 / 15 = 324.
    EXPECT_EQ(finestra.size(), QSize(525, 324)); // 7875 x 4860 twips
    const QRect s = QGuiApplication::primaryScreen()->geometry();
    // Integer division, so an odd remainder is dropped: on a screen 800 wide, (800 - 525) / 2 =
    // 137.
    EXPECT_EQ(finestra.pos(), QPoint((s.width() - 525) / 2, (s.height() - 324) / 2));
    EXPECT_TRUE(finestra.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(finestra.windowType(), Qt::SplashScreen); // out of the task bar
    EXPECT_EQ(finestra.Frame1->geometry(), QRect(8, 4, 507, 309));
    EXPECT_EQ(finestra.Frame1->cursor().shape(), Qt::WaitCursor);
    // A child of a visible window is visible unless it was hidden explicitly, so this has a
    // meaning only after the window is shown.
    EXPECT_FALSE(finestra.Command1->isVisible());
    EXPECT_EQ(finestra.Label2[0]->text(),
              QStringLiteral("Software per la programmazione di periferiche Quorvane SMS."));
    EXPECT_EQ(finestra.Label2[0]->font().pointSizeF(), 9.75);
    EXPECT_EQ(finestra.Label2[1]->font().pointSizeF(), 8.25);
    for (QLabel* figura : {finestra.Image1, finestra.Image2, finestra.Image3}) {
        // A null pixmap would mean that the picture could not be loaded. The size of the label
        // alone would not reveal it.
        ASSERT_FALSE(figura->pixmap().isNull());
        EXPECT_TRUE(figura->hasScaledContents());
    }
    EXPECT_EQ(finestra.Image2->geometry(), QRect(120, 110, 277, 65));

    EXPECT_TRUE(finestra.Timer1->isActive());
    EXPECT_EQ(finestra.Timer1->interval(), 3000);
    EXPECT_TRUE(finestra.Timer1->isSingleShot());
    // Form_Load itself must start nothing. The wait that follows allows 6000 ms for an interval of
    // 3000, which leaves room for a slow machine.
    EXPECT_TRUE(avvio.avviati.empty());
    // The timer itself ends the wait and starts the program, once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return terminato.count() > 0; }, 6000));
    EXPECT_FALSE(finestra.isVisible());
    EXPECT_EQ(avvio.avviati, std::vector<QString>{QStringLiteral("/opt/q/Quorvane2")});
    // The first index is the emission, the second its argument, which is the exit status.
    EXPECT_EQ(terminato.at(0).at(0).toInt(), 0);
    EXPECT_TRUE(messaggi.mostrati.empty());
}

TEST_F(Splash, StartsTheBuildThatSuitsTheScreen) {
    // One window is loaded twice, so Form_Load has to work again on a window that has already
    // finished once.
    for (int larghezza : {640, 1024}) {
        avvio.avviati.clear();
        schermo.larghezza = larghezza;
        finestra.Form_Load();
        // Calling the handler directly skips the three seconds. The timer started by Form_Load is
        // then still pending, so the handler has to stop it, or it would run out later and start
        // the program a second time.
        finestra.Timer1_Timer();
        EXPECT_FALSE(finestra.isVisible());
        EXPECT_FALSE(finestra.Timer1->isActive());
        EXPECT_EQ(avvio.avviati,
                  std::vector<QString>{SceltaProgramma::percorsoProgramma(
                      QStringLiteral("/opt/q"), SceltaProgramma::nomeProgramma(larghezza))});
    }
    // The loop builds its expected path with the same functions the launcher relies on. This
    // literal, for the last round at 1024, pins the result independently of them.
    EXPECT_EQ(avvio.avviati.front(), QStringLiteral("/opt/q/Quorvane2"));
    // One emission for each round; index 1 below is the second.
    ASSERT_EQ(terminato.count(), 2);
    EXPECT_EQ(terminato.at(1).at(0).toInt(), 0);
}

TEST_F(Splash, AFailedStartIsReportedAndEndsWithAnErrorStatus) {
    // With 640 the message has to name Quorvane1, which shows that it carries the path really
    // tried.
    schermo.larghezza = 640;
    avvio.riesce = false;
    finestra.Form_Load();
    finestra.Timer1_Timer();
    EXPECT_FALSE(finestra.isVisible());
    ASSERT_EQ(messaggi.mostrati.size(), 1u);
    EXPECT_EQ(messaggi.mostrati[0].testo,
              QStringLiteral("Impossibile avviare il programma /opt/q/Quorvane1."));
    EXPECT_EQ(messaggi.mostrati[0].stile, Stile::critico);
    EXPECT_EQ(messaggi.mostrati[0].titolo, QStringLiteral("Messaggio di errore"));
    EXPECT_EQ(PuntatoreMouse::valore(), PuntatoreMouse::predefinito);
    ASSERT_EQ(terminato.count(), 1);
    // Any status other than zero will do; the exact value is left open.
    EXPECT_NE(terminato.at(0).at(0).toInt(), 0);
}

TEST_F(Splash, TheHiddenButtonEndsTheLauncherWithoutStartingAnything) {
    finestra.Form_Load();
    // click() looks at whether a button is enabled, not at whether it is visible, so it works on
    // the hidden one.
    finestra.Command1->click();
    EXPECT_FALSE(finestra.isVisible());
    // A timer left running would start the program after the launcher has announced its end.
    EXPECT_FALSE(finestra.Timer1->isActive());
    ASSERT_EQ(terminato.count(), 1);
    EXPECT_EQ(terminato.at(0).at(0).toInt(), 0);
    EXPECT_TRUE(avvio.avviati.empty());
    EXPECT_TRUE(messaggi.mostrati.empty());
}

// The screen's width in device pixels whatever the scale factor. CTest runs this on an offscreen
// screen of 640x480 device pixels (LARGHEZZA_SCHERMO=640) at scale factors where the logical
// width multiplied back is off (427 x 1.5 = 641, 213 x 3 = 639); the offscreen platform's own
// screen, without a configuration, is 800 wide.
TEST(SchermoPrimarioQt, ReadsTheWidthInDevicePixelsAtAnyScale) {
    // Gives 0 when the variable is unset or is not a number, and 0 selects the default of 800
    // below.
    const int attesa = qEnvironmentVariableIntValue("LARGHEZZA_SCHERMO");
    EXPECT_EQ(SchermoPrimarioQt().larghezzaPixel(), attesa ? attesa : 800)
        << "QT_SCALE_FACTOR=" << qgetenv("QT_SCALE_FACTOR").constData() << ", logical width "
        << QGuiApplication::primaryScreen()->geometry().width();
}

TEST(AvvioProgrammiQt, StartsTheProgramDetachedWithNoArgumentsAndTellsAFailure) {
    QTemporaryDir cartella;
    const QString programma = cartella.filePath(QStringLiteral("Quorvane2"));
    const QString esito = cartella.filePath(QStringLiteral("argomenti"));
    {
        // The scope closes the file before it is run. Linux refuses to execute a file that is
        // still open for writing.
        QFile script(programma);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The script writes its argument count to a temporary name and then renames it within the
        // same folder. The rename is atomic, so once "argomenti" exists its content is complete
        // and the wait below cannot read half a file.
        script.write("#!/bin/sh\necho \"$#\" > \"$0.tmp\" && mv \"$0.tmp\" \"$(dirname "
                     "\"$0\")/argomenti\"\n");
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    AvvioProgrammiQt avvio;
    ASSERT_TRUE(avvio.avvia(programma));
    // A detached process leaves nothing to wait on, so its output file is polled for, up to ten
    // seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(esito); }, 10000));
    QFile letto(esito);
    ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
    EXPECT_EQ(letto.readAll().trimmed(), QByteArray("0"));

    EXPECT_FALSE(avvio.avvia(cartella.filePath(QStringLiteral("Quorvane1")))); // missing
    QFile::setPermissions(programma, QFile::ReadOwner | QFile::WriteOwner);
    // Permission bits do not bind root as they do other users, so this check is left out for root.
    if (::geteuid() != 0) {
        EXPECT_FALSE(avvio.avvia(programma)); // not executable
    }
}

} // namespace
