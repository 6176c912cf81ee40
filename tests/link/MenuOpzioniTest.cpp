// The "&Opzioni" menu of the main window, through its shortcuts.
#include "support/FinestraCollegata.h"

#include "link/Configurazione.h"
#include "link/Trasferimento.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

class MenuOpzioni : public FinestraCollegata {
protected:
    // The base set-up runs first. Waiting for the active window matters because
    // QApplication::focusWidget() is null while no window of the application has the focus, and
    // the tests send their keys to that widget.
    void SetUp() override {
        FinestraCollegata::SetUp();
        dispositivo.inviaA = false; // every transfer waits for its handshake
        form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    }
};

TEST_F(MenuOpzioni, HoldsItsThreeItemsWithTheirShortcuts) {
    auto* mnuOpzioni = form().findChild<QMenu*>(QStringLiteral("mnuOpzioni"));
    ASSERT_NE(mnuOpzioni, nullptr);
    EXPECT_EQ(mnuOpzioni->title(), QStringLiteral("&Opzioni"));
    // Stops the test on a wrong count, since the loop below indexes the actions by position. The
    // order of the items is therefore checked too.
    ASSERT_EQ(mnuOpzioni->actions().size(), 3);
    struct Voce {
        const char* nome;
        QString testo;
        QKeySequence tasto;
    };
    const Voce voci[] = {
        {"mnuConfigurazione", QStringLiteral("Configurazione"), QKeySequence(Qt::CTRL | Qt::Key_G)},
        {"mnuProgramma", QStringLiteral("&Programma"), QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"mnuCarica", QStringLiteral("&Carica"), QKeySequence(Qt::CTRL | Qt::Key_L)},
    };
    for (std::size_t i = 0; i < std::size(voci); ++i) {
        QAction* a = mnuOpzioni->actions()[qsizetype(i)];
        EXPECT_EQ(a->objectName(), QString::fromUtf8(voci[i].nome));
        EXPECT_EQ(a->text(), voci[i].testo);
        EXPECT_EQ(a->shortcut(), voci[i].tasto);
    }
}

TEST_F(MenuOpzioni, CtrlPAndCtrlLStartTheirTransfersFromAnyField) {
    struct Caso {
        Qt::Key tasto;
        int modo;
    };
    for (const Caso c : {Caso{Qt::Key_P, ModoTrasferimento::scrittura},
                         Caso{Qt::Key_L, ModoTrasferimento::lettura}}) {
        // The previous pass opened a status window, so the main window must be active again before
        // the focus widget is asked for.
        form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
        QTest::keyClick(QApplication::focusWidget(), c.tasto, Qt::ControlModifier);
        statoFrm* s = collegamento().finestraStato();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(collegamento().trasferimento.modo(), c.modo);
        EXPECT_FALSE(form().isEnabled());
        // Ends the waiting transfer and enables the form again; otherwise the next shortcut would
        // meet a disabled window.
        s->Command1->click();
        EXPECT_TRUE(form().isEnabled());
    }
}

TEST_F(MenuOpzioni, CtrlGOpensThePortDialog) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
    Configurazione* d = nullptr;
    // The key click returns while the dialog is still open, so it can be searched for among the
    // top-level widgets. The visibility test passes over an instance that is not on screen.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* c = qobject_cast<Configurazione*>(w); c && c->isVisible()) d = c;
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(form().isEnabled());
    d->close();
    EXPECT_TRUE(form().isEnabled());
}

} // namespace
