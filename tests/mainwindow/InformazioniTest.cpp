// The about box opened from the main window of both builds, on a 800x600 and a 640x480 screen:
// its controls and pictures, its text at every activation, centring, the ways it closes and
// the pointer through it.
#include "support/FinestraPerBuild.h"
#include "support/FinestreAperte.h"
#include "support/RegistroPuntatore.h"

#include "mainwindow/DisegniInformazioni.h"
#include "mainwindow/Informazioni.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

using PuntatoreMouse::clessidra;
using PuntatoreMouse::predefinito;

// Picks the screen by its width alone, so the test's screens must differ in width. It gives
// nullptr when none matches, which avvia reports.
QScreen* schermo(int larghezza) {
    for (QScreen* s : QGuiApplication::screens())
        if (s->geometry().width() == larghezza) return s;
    return nullptr;
}

// Every TEST_P below runs once for each build and starts from a fresh main window on the 800-pixel
// screen.
class InformazioniTest : public ::testing::TestWithParam<Profilo> {
protected:
    void SetUp() override { avvia(800); }

    // Can be called again within a test: the old window is replaced, so pointers taken from it
    // before are no longer valid. The window is put on its screen between crea and the start, so
    // that the start-up already happens there. An ASSERT here leaves only this function. When
    // SetUp made the call, gtest then skips the test's body, but a test that calls it itself goes
    // on.
    void avvia(int larghezzaSchermo) {
        prova = std::make_unique<FinestraDiProva>(GetParam());
        f = &prova->crea();
        QScreen* s = schermo(larghezzaSchermo);
        ASSERT_NE(s, nullptr) << "the test's screens are missing";
        f->setScreen(s);
        f->move(s->geometry().topLeft());
        prova->avvia();
        ASSERT_EQ(f->screen(), s);
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    }

    // Opens the about box with a click on its menu item and runs dentro in its modal loop,
    // once it is the active window; dentro must close it.
    void apri(const std::function<void(Informazioni*)>& dentro) {
        // Without this flag the wait below would be satisfied at once, as no about box is open
        // before the click either.
        bool aperta = false;
        // Set up before the click, because the box's modal loop may keep the click from returning
        // until the box is closed.
        const auto mentre = alComparire<Informazioni>([&](Informazioni* i) {
            aperta = true;
            // The window itself, not only the main window it stands for.
            if (!QTest::qWaitFor([i] { return i->isActiveWindow(); }, 5000))
                ADD_FAILURE() << "never active";
            dentro(i);
        });
        QTest::mouseClick(f->menuBar(), Qt::LeftButton, {},
                          f->menuBar()->actionGeometry(f->mnuInformazioni).center());
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return aperta && !finestraAperta<Informazioni>(); }, 5000));
        // Asked again so that a box left open is told apart from one that never appeared.
        EXPECT_EQ(finestraAperta<Informazioni>(), nullptr) << "the modal call returns once closed";
    }

    std::unique_ptr<FinestraDiProva> prova;
    Form1* f = nullptr;
};

TEST_P(InformazioniTest, ControlsAndPicturesAtTheirPlaces) {
    // At 15 twips to the pixel, 3600 / 15 = 240 and 3615 / 15 = 241.
    const int altezza = GetParam() == Profilo::Quorvane1 ? 240 : 241; // 3600 or 3615 twips
    apri([&](Informazioni* i) {
        EXPECT_EQ(i->windowTitle(), QStringLiteral("Informazioni"));
        EXPECT_TRUE(i->isModal());
        EXPECT_EQ(i->size(), QSize(279, altezza));
        EXPECT_EQ(i->minimumSize(), i->maximumSize()) << "a fixed border";
        const Qt::WindowFlags flags = i->windowFlags();
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        // Fails if either of the two buttons is present, not only if both are.
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(i->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
        EXPECT_FALSE(i->windowIcon().isNull());

        EXPECT_EQ(i->Command1->text(), QStringLiteral("OK"));
        EXPECT_EQ(i->Command1->geometry(), QRect(14, 206, 67, 25));
        EXPECT_FALSE(i->Command1->isDefault());
        // The button has the focus from the start without being the default button, and the loop
        // below makes sure that no other widget can take it with Tab or a click.
        EXPECT_EQ(QApplication::focusWidget(), i->Command1);
        for (QWidget* w : i->findChildren<QWidget*>()) {
            if (w != i->Command1) {
                EXPECT_EQ(w->focusPolicy(), Qt::NoFocus);
            }
        }

        EXPECT_EQ(i->Image2->geometry(), QRect(2, 24, 81, 79));
        EXPECT_EQ(i->Image2->pixmap().size(), QSize(80, 80));
        EXPECT_TRUE(i->Image2->hasScaledContents());
        // The picture reaches x = 136 + 157 = 293, past the window's width of 279, so its last 14
        // columns are cut off.
        EXPECT_EQ(i->Image1->geometry(), QRect(136, 170, 157, 69));
        EXPECT_EQ(i->Image1->pixmap().size(), QSize(645, 288));
        EXPECT_TRUE(i->Image1->hasScaledContents());
        EXPECT_EQ(i->Line1->geometry(), QRect(10, 125, 260, 2));

        EXPECT_EQ(i->Label1->pos(), QPoint(92, 28));
        EXPECT_EQ(i->Label1->palette().color(QPalette::WindowText), QColor(0, 0, 0xC0));
        EXPECT_FALSE(i->Label1->autoFillBackground()) << "transparent once activated";
        // The size depends on the font, so it is compared with the label's own hint and not with
        // fixed numbers.
        EXPECT_EQ(i->Label1->size(), i->Label1->sizeHint()) << "sized to its text";
        EXPECT_LE(i->Label1->geometry().right(), i->width()) << "the text fits the window";
        i->Command1->click();
    });
}

TEST(DisegniInformazioni, TheMarkHasSixteenColoursTheLogoTwentyFourBits) {
    const QImage marchio = DisegniInformazioni::marchio();
    EXPECT_EQ(marchio.size(), QSize(80, 80));
    EXPECT_EQ(marchio.format(), QImage::Format_Indexed8);
    // QImage has no 4-bit format, so the sixteen colours show in the length of the colour table.
    EXPECT_EQ(marchio.colorCount(), 16);
    // Not one flat colour: the picture draws something.
    QSet<int> usati;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x)
            usati.insert(marchio.pixelIndex(x, y));
    EXPECT_GE(usati.size(), 6);

    const QImage logo = DisegniInformazioni::logo();
    EXPECT_EQ(logo.size(), QSize(645, 288));
    EXPECT_EQ(logo.format(), QImage::Format_RGB888);
    EXPECT_EQ(logo.depth(), 24);
    // Two points of one column, near the top and near the bottom, must differ, so a logo of one
    // flat colour fails.
    EXPECT_NE(logo.pixel(10, 10), logo.pixel(10, 280));
}

TEST_P(InformazioniTest, TheTextIsTheSameAtEveryActivationAndOpening) {
    // The expected text comes from the program itself, so its lines are first checked one by one.
    // Only then does it serve as the measure for the label.
    const QString atteso = Informazioni::testoInformazioni();
    const QStringList righe = atteso.split(QStringLiteral("\r\n"));
    ASSERT_EQ(righe.size(), 6);
    EXPECT_EQ(righe[0], QStringLiteral("Software Quorvane SMS vers. 1.1"));
    EXPECT_EQ(righe[1], QStringLiteral("Per la programmazione di periferiche"));
    EXPECT_EQ(righe[2], QStringLiteral("Quorvane SMS."));
    EXPECT_EQ(righe[3], QStringLiteral("Vers. per Windows 95 (32 bit)."));
    EXPECT_TRUE(righe[4].isEmpty());
    EXPECT_TRUE(righe[5].contains(QStringLiteral("Quorvane")));
    // Some year from 1900 to 2099 must stand as a word of its own; which one is left open.
    EXPECT_TRUE(righe[5].contains(QRegularExpression(QStringLiteral("\\b(19|20)\\d\\d\\b"))));

    std::vector<QString> visti;
    apri([&](Informazioni* i) {
        visti.push_back(i->Label1->text());
        // Another window is active for a while, then the about box again.
        QWidget altra;
        // The about box is modal and would block an ordinary window. An application-modal one
        // shown after it can become active.
        altra.setWindowModality(Qt::ApplicationModal);
        altra.resize(100, 60);
        altra.show();
        altra.activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([&] { return altra.isActiveWindow(); }, 5000));
        // Closed before the about box is activated, which it would otherwise keep blocked.
        altra.close();
        i->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([i] { return i->isActiveWindow(); }, 5000));
        visti.push_back(i->Label1->text());
        i->Command1->click();
    });
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    apri([&](Informazioni* i) {
        visti.push_back(i->Label1->text());
        i->Command1->click();
    });
    // Three texts are expected: at the first opening, after the reactivation and at the second
    // opening. A step that did not run leaves the list too short.
    EXPECT_EQ(visti, std::vector<QString>(3, atteso));
}

TEST_P(InformazioniTest, CentredOnTheScreenOfEitherSize) {
    const int altezza = GetParam() == Profilo::Quorvane1 ? 240 : 241;
    for (int larghezza : {800, 640}) {
        avvia(larghezza);
        const QRect s = f->screen()->geometry();
        for (int volta = 0; volta < 2; ++volta)
            apri([&](Informazioni* i) {
                // On 800x600 the offset is (800 - 279) / 2 = 260 across and 180 or 179 down, by
                // build, as the division drops the half of 359 / 2. The screen's own corner is
                // added because screens share one coordinate space.
                EXPECT_EQ(i->frameGeometry().topLeft(),
                          s.topLeft() + QPoint((s.width() - 279) / 2, (s.height() - altezza) / 2))
                    << larghezza;
                // Moved away: the next opening centres again.
                i->move(s.topLeft());
                i->Command1->click();
            });
    }
}

TEST_P(InformazioniTest, EveryWayOutBehavesLikeOkAndThePointerFollowsTheTable) {
    struct Via {
        const char* nome;
        std::function<void(Informazioni*)> chiudi;
    };
    const Via vie[] = {
        {"OK", [](Informazioni* i) { i->Command1->click(); }},
        {"close button",
         [](Informazioni* i) {
             // Sent to the native window's handle, so the request comes in from the window side
             // and not through a call to the dialog's close.
             QCloseEvent richiesta;
             QCoreApplication::sendEvent(i->windowHandle(), &richiesta);
         }},
        {"Enter on OK", [](Informazioni* i) { QTest::keyClick(i->Command1, Qt::Key_Return); }},
        {"Space on OK", [](Informazioni* i) { QTest::keyClick(i->Command1, Qt::Key_Space); }},
    };
    for (const Via& v : vie) {
        // A new record for each way out, so that the changes counted belong to one opening and one
        // closing.
        RegistroPuntatore registro;
        std::vector<int> allApertura;
        apri([&](Informazioni* i) {
            // Copied at this moment, because the record goes on growing until the box is closed.
            allApertura = registro.cambi;
            // Escape is no cancel key here, and without the focus "OK" is no default button.
            QTest::keyClick(i->Command1, Qt::Key_Escape);
            EXPECT_TRUE(i->isVisible()) << v.nome;
            // With the focus gone, Enter is sent to the dialog itself, where a default button
            // would answer it.
            i->Command1->clearFocus();
            QTest::keyClick(i, Qt::Key_Return);
            EXPECT_TRUE(i->isVisible()) << v.nome;
            // Gives back the state the box opened in before the way out is tried.
            i->Command1->setFocus();
            v.chiudi(i);
        });
        EXPECT_EQ(allApertura, (std::vector<int>{clessidra, predefinito})) << v.nome;
        // The pointer's changes are compared only after the main window is active again, when the
        // second pair must be there too.
        EXPECT_TRUE(QTest::qWaitFor([&] { return f->isActiveWindow(); }, 2000)) << v.nome;
        EXPECT_EQ(registro.cambi,
                  (std::vector<int>{clessidra, predefinito, clessidra, predefinito}))
            << v.nome;
        EXPECT_TRUE(prova->messaggi.mostrati.empty()) << "no closing question for the main window";
        EXPECT_TRUE(f->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(DueBuild, InformazioniTest,
                         ::testing::Values(Profilo::Quorvane2, Profilo::Quorvane1), nomeBuild);

} // namespace
