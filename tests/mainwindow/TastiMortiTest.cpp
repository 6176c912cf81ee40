// Dead keys through the compose input context of a real X display: each key goes first to the
// display's input context, as the X keyboard handler hands it over (its keysym), and reaches
// the box as a key only when the context does not take it. So a dead key + Space commits the
// accent, a dead key + letter the accented letter, and the box's key filter decides what goes
// in. Run by prova_tasti_morti.sh on an X server of its own.
#include "support/FinestraDiProva.h"

#include "platform/CasellaTesto.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatforminputcontext.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <gtest/gtest.h>
#include <xkbcommon/xkbcommon-keysyms.h>

namespace {

struct Tasto {
    Qt::Key tasto;
    quint32 simbolo; // the X keysym
    QString testo;
    Qt::KeyboardModifiers modificatori = Qt::NoModifier;
};

const Tasto acuto{Qt::Key_Dead_Acute, XKB_KEY_dead_acute, {}};
const Tasto dieresi{Qt::Key_Dead_Diaeresis, XKB_KEY_dead_diaeresis, {}, Qt::ShiftModifier};
const Tasto grave{Qt::Key_Dead_Grave, XKB_KEY_dead_grave, {}};
const Tasto tilde{Qt::Key_Dead_Tilde, XKB_KEY_dead_tilde, {}, Qt::ShiftModifier};
const Tasto circonflesso{Qt::Key_Dead_Circumflex, XKB_KEY_dead_circumflex, {}, Qt::ShiftModifier};
const Tasto spazio{Qt::Key_Space, XKB_KEY_space, QStringLiteral(" ")};

Tasto lettera(char c) {
    const bool maiuscola = c >= 'A' && c <= 'Z';
    const auto tasto = Qt::Key(maiuscola ? c : (c >= 'a' && c <= 'z' ? c - 32 : c));
    return {tasto, quint32(c), QString(QLatin1Char(c)),
            maiuscola ? Qt::ShiftModifier : Qt::NoModifier};
}

QPlatformInputContext* contesto() {
    return QGuiApplicationPrivate::platformIntegration()->inputContext();
}

// As the X keyboard handler does: the input context sees the press first; what it does not
// take is delivered to the widget with the focus.
void premi(const std::vector<Tasto>& tasti) {
    for (const Tasto& t : tasti) {
        QKeyEvent pressione(QEvent::KeyPress, t.tasto, t.modificatori, 0, t.simbolo, 0, t.testo);
        if (contesto()->filterEvent(&pressione)) continue;
        QWidget* fuoco = QApplication::focusWidget();
        ASSERT_NE(fuoco, nullptr);
        QTest::sendKeyEvent(QTest::Press, fuoco, t.tasto, t.testo, t.modificatori);
        QTest::sendKeyEvent(QTest::Release, fuoco, t.tasto, t.testo, t.modificatori);
    }
}

} // namespace

TEST(TastiMorti, DeadKeysTypeWhatTheyComposeThroughTheFilter) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display (prova_tasti_morti.sh)";
    ASSERT_NE(contesto(), nullptr);
    ASSERT_STREQ(contesto()->metaObject()->className(), "QComposeInputContext");

    FinestraDiProva prova;
    Form1& f = prova.avvia();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));

    // The five accents with Space, then e with the acute accent (é, which no class lets
    // through), then a plain letter and a digit.
    const std::vector<Tasto> tasti = {acuto,  spazio,       dieresi,      spazio,       grave,
                                      spazio, tilde,        spazio,       circonflesso, spazio,
                                      acuto,  lettera('e'), lettera('a'), lettera('1')};
    struct Caso {
        const char* classe;
        CasellaTesto* casella;
        int tab;
        std::string atteso;
    };
    const Caso casi[] = {
        {"printable", f.Text5[0], 0, "'\"`~^a1"},
        // A code holds 6 characters: the digit finds the box full.
        {"upper", f.Text1[0], 2, "'\"`~^A"},
        {"digits", f.Text3[0], 1, "1"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.classe);
        f.SSTab1->setCurrentIndex(c.tab);
        c.casella->editore()->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(c.casella->editore()->hasFocus());
        f.datiModificati = 0;
        premi(tasti);
        EXPECT_EQ(c.casella->testo(), c.atteso);
        EXPECT_EQ(f.datiModificati, -1);
    }

    // "D'Angelo" as a user of the US international layout types it.
    f.SSTab1->setCurrentIndex(0);
    f.Text5[1]->editore()->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(f.Text5[1]->editore()->hasFocus());
    premi({lettera('D'), acuto, spazio, lettera('A'), lettera('n'), lettera('g'), lettera('e'),
           lettera('l'), lettera('o')});
    EXPECT_EQ(f.Text5[1]->testo(), "D'Angelo");
}
