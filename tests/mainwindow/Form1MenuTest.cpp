// The menus of the main window in both builds: the table of items, the commands they press,
// their shortcuts from every kind of box, access keys, and a disabled window.
#include "support/FinestraPerBuild.h"
#include "support/FinestreAperte.h"

#include "link/Configurazione.h"
#include "link/statoFrm.h"
#include "mainwindow/Informazioni.h"
#include "platform/CasellaTesto.h"
#include "platform/ListaDiscesa.h"
#include "platform/MessageBox.h"
#include "report/Anteprima.h"

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Drives the main window's menus with simulated clicks and keys and checks which toolbar buttons
// get pressed as a result. One table ties each menu item to its caption, shortcut and button; the
// first test compares it with the real menus, and later ones run its rows through the menu, from
// several boxes and on a disabled window. Button presses are counted by signal spies that live
// only while one action runs. Commands can leave other windows open, so the long test over the
// table cleans up after each command before it sends the next. The remaining tests cover tab
// selection, Alt and Super keys, Enter and Space, and the about box.
struct Voce {
    const char* menu;
    const char* nome;
    const char* testo;
    QKeySequence tasto;
    int pulsante; // the toolbar button it presses; -1 for the port dialog
};

// Rows of one menu stand in the order of its items, because the first test walks both in step. A
// shortcut must be Ctrl plus a single key or empty: the tests send only the key of its first chord
// and add Ctrl themselves.
const Voce voci[] = {
    {"mnuFile", "mnuNuovo", "&Nuovo", QKeySequence(Qt::CTRL | Qt::Key_N), 2},
    {"mnuFile", "mnuApri", "&Apri...", QKeySequence(Qt::CTRL | Qt::Key_A), 3},
    {"mnuFile", "mnuSalva", "&Salva", QKeySequence(Qt::CTRL | Qt::Key_S), 4},
    {"mnuFile", "mnuSalvacome", "Salva &come...", QKeySequence(Qt::CTRL | Qt::Key_C), 5},
    {"mnuFile", "mnuStampa", "S&tampa", QKeySequence(Qt::CTRL | Qt::Key_T), 7},
    {"mnuFile", "mnuAnteprima", "Anteprima di stampa", QKeySequence(), 8},
    {"mnuFile", "mnuEsci", "&Esci", QKeySequence(Qt::CTRL | Qt::Key_Q), 0},
    {"mnuOpzioni", "mnuConfigurazione", "Configurazione", QKeySequence(Qt::CTRL | Qt::Key_G), -1},
    {"mnuOpzioni", "mnuProgramma", "&Programma", QKeySequence(Qt::CTRL | Qt::Key_P), 1},
    {"mnuOpzioni", "mnuCarica", "&Carica", QKeySequence(Qt::CTRL | Qt::Key_L), 6},
};

// A test hands its action to premuti and compares the result with attese, or with a literal list
// of button indices. mostra puts the keyboard where the action needs it, and riordina brings the
// window back to a usable state afterwards.
class Form1Menu : public FinestraPerBuild {
protected:
    // Looks the item up by object name at any depth below the window and gives null when there is
    // none. Callers use the result unchecked, so a renamed item must be renamed in the table and
    // in the literal names too.
    QAction* azione(const char* nome) const {
        return f->findChild<QAction*>(QString::fromUtf8(nome));
    }
    // The page holding the widget has to be in front first, since a widget on a hidden page cannot
    // take the focus at once. For a widget outside the pages no index matches and the current tab
    // stays.
    void mostra(QWidget* w) {
        for (int i = 0; i < f->SSTab1->count(); ++i)
            if (f->SSTab1->widget(i)->isAncestorOf(w)) f->SSTab1->setCurrentIndex(i);
        w->setFocus(Qt::TabFocusReason);
    }
    // The widgets a shortcut must work from: a line box, a multi-line box, a number box, the
    // service-centre list.
    std::vector<QWidget*> punti() const { return {f->Text5[0], f->Text6, f->Text3[9], f->Combo1}; }

    // Whatever the command opened is closed again; the exit question is answered No.
    void riordina() {
        if (auto* a = finestraAperta<Anteprima>()) a->close();
        if (auto* c = finestraAperta<Configurazione>()) c->close();
        if (auto* s = finestraAperta<statoFrm>()) s->Command1->click();
        // The next command needs an enabled window: a disabled one runs neither menus nor
        // shortcuts, as the last test shows, so going on too early would look like a missing
        // button press.
        ASSERT_TRUE(QTest::qWaitFor([&] { return f->isEnabled(); }, 5000));
        ASSERT_TRUE(f->isVisible());
        attiva();
    }

    // Presses of each toolbar button while azione runs.
    std::vector<int> premuti(const std::function<void()>& azione) {
        // A spy can be neither copied nor moved, hence the pointers. They are made afresh on each
        // call, so presses from earlier actions are not counted, and they stop listening when the
        // call returns.
        std::vector<std::unique_ptr<QSignalSpy>> spie;
        for (QPushButton* b : f->Command1)
            spie.push_back(std::make_unique<QSignalSpy>(b, &QPushButton::clicked));
        // Assigned rather than appended, so answers left from an earlier action do not carry over.
        // "Esci" uses one of them for the exit question, and No keeps the window open for the next
        // row.
        prova->messaggi.risposte = {Risposta::no, Risposta::no, Risposta::no};
        azione();
        // The result is grouped by button index, not by time: three presses of button 4 give {4,
        // 4, 4}, while button 5 pressed before button 2 would still give {2, 5}.
        std::vector<int> v;
        for (std::size_t i = 0; i < spie.size(); ++i)
            for (int n = 0; n < spie[i]->count(); ++n)
                v.push_back(int(i));
        return v;
    }
    // An empty list for -1 asserts that no toolbar button was pressed at all; whether the port
    // dialog opened is a separate check in the test.
    std::vector<int> attese(const Voce& v) const {
        return v.pulsante < 0 ? std::vector<int>{} : std::vector<int>{v.pulsante};
    }
};

TEST_P(Form1Menu, TheMenuBarHoldsTheTable) {
    const QList<QAction*> barra = f->menuBar()->actions();
    ASSERT_EQ(barra.size(), 4);
    const char* titoli[] = {"&File", "&Visualizza", "&Opzioni", "&Informazioni su..."};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(barra[i]->text(), QString::fromUtf8(titoli[i]));
    EXPECT_EQ(barra[3], f->mnuInformazioni);
    EXPECT_EQ(barra[3]->menu(), nullptr) << "a top-level item without a submenu";

    std::map<QString, std::vector<QAction*>> menu;
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(barra[i]->menu(), nullptr);
        for (QAction* a : barra[i]->menu()->actions())
            menu[barra[i]->menu()->objectName()].push_back(a);
    }
    // Next position to check in each menu, starting at 0 when a menu is first met. In mnuFile the
    // first six rows take positions 0 to 5, the separator 6 and "Esci" 7, so the count ends at 8.
    std::map<QString, std::size_t> posto;
    for (const Voce& v : voci) {
        const QString nome = QString::fromUtf8(v.menu);
        std::size_t& i = posto[nome];
        if (QString::fromUtf8(v.nome) == QStringLiteral("mnuEsci")) {
            ASSERT_LT(i, menu[nome].size());
            EXPECT_TRUE(menu[nome][i]->isSeparator());
            EXPECT_EQ(menu[nome][i]->objectName(), QStringLiteral("mnuSeparatore"));
            ++i;
        }
        ASSERT_LT(i, menu[nome].size()) << v.nome;
        QAction* a = menu[nome][i++];
        EXPECT_EQ(a->objectName(), QString::fromUtf8(v.nome));
        EXPECT_EQ(a->text(), QString::fromUtf8(v.testo));
        EXPECT_EQ(a->shortcut(), v.tasto) << v.nome;
    }
    // The walk finds missing or misplaced items only; comparing the final positions with the menu
    // sizes also catches extra items at the end.
    EXPECT_EQ(posto[QStringLiteral("mnuFile")], menu[QStringLiteral("mnuFile")].size());
    EXPECT_EQ(posto[QStringLiteral("mnuOpzioni")], menu[QStringLiteral("mnuOpzioni")].size());

    // These three select tabs instead of pressing buttons, so they are not in the table. The index
    // in their object names, as in "mnuDati(1)", is what the tab test uses to find them.
    const std::vector<QAction*>& visualizza = menu[QStringLiteral("mnuVisualizza")];
    ASSERT_EQ(visualizza.size(), 3u);
    const char* schede[] = {"Dati Utente", "Ingressi", "Uscite"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(visualizza[i]->text(), QString::fromUtf8(schede[i]));
        EXPECT_EQ(visualizza[i]->objectName(), QStringLiteral("mnuDati(%1)").arg(i));
        EXPECT_TRUE(visualizza[i]->shortcut().isEmpty());
    }
}

TEST_P(Form1Menu, EachItemPressesItsButtonFromTheMenuAndItsShortcutFromEveryBox) {
    for (const Voce& v : voci) {
        // Through the menu itself.
        EXPECT_EQ(premuti([&] { azione(v.nome)->trigger(); }), attese(v)) << v.nome;
        // The press list is empty for this row, so an item that did nothing would pass without
        // this check.
        if (v.pulsante < 0) {
            EXPECT_NE(finestraAperta<Configurazione>(), nullptr);
        }
        riordina();
        if (v.tasto.isEmpty()) continue;
        for (QWidget* punto : punti()) {
            // Digits, because one of the boxes takes numbers. The same text is looked for after
            // the shortcut, to show that the key did not edit the box.
            if (auto* c = qobject_cast<CasellaTesto*>(punto)) c->impostaTesto("12");
            mostra(punto);
            QWidget* fuoco = QApplication::focusWidget();
            // A text box passes the focus to its editor, a child widget, so either the box itself
            // or something inside it may hold the keyboard.
            ASSERT_TRUE(fuoco == punto || punto->isAncestorOf(fuoco)) << v.nome;
            // A whole selection, which a line box's own Ctrl+C would copy.
            if (qobject_cast<CasellaTesto*>(punto)) {
                // Ctrl+Home and then Ctrl+Shift+End select from the first character to the last,
                // across lines as well in the multi-line box.
                QTest::keyClick(fuoco, Qt::Key_Home, Qt::ControlModifier);
                QTest::keyClick(fuoco, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
            }
            // Emptied first, so that text found afterwards can only come from a box that handled
            // the key as its own copy.
            QApplication::clipboard()->clear();
            EXPECT_EQ(
                premuti([&] { QTest::keyClick(fuoco, v.tasto[0].key(), Qt::ControlModifier); }),
                attese(v))
                << v.nome << " from " << punto->metaObject()->className();
            if (v.pulsante < 0) {
                EXPECT_NE(finestraAperta<Configurazione>(), nullptr);
            }
            EXPECT_TRUE(QApplication::clipboard()->text().isEmpty()) << v.nome;
            // "Nuovo" empties the boxes.
            if (auto* c = qobject_cast<CasellaTesto*>(punto); c && v.pulsante != 2) {
                EXPECT_EQ(c->testo(), "12") << v.nome;
            }
            riordina();
        }
    }
}

TEST_P(Form1Menu, CtrlANeitherSelectsNorTypesInABox) {
    auto* riga = qobject_cast<QLineEdit*>(f->Text5[1]->editore());
    ASSERT_NE(riga, nullptr);
    f->Text5[1]->impostaTesto("abc");
    mostra(f->Text5[1]);
    // Focus arriving by Tab selects a line box's whole text. Without this, the check below would
    // see that selection and blame Ctrl+A for it.
    riga->deselect();
    EXPECT_EQ(premuti([&] { QTest::keyClick(riga, Qt::Key_A, Qt::ControlModifier); }),
              std::vector<int>{3});
    EXPECT_FALSE(riga->hasSelectedText());
    EXPECT_EQ(f->Text5[1]->testo(), "abc");
}

TEST_P(Form1Menu, VisualizzaSelectsTheTabsAndIngressiShowsTheTopOfItsContent) {
    QAction* ingressi = azione("mnuDati(1)");
    ingressi->trigger();
    EXPECT_EQ(f->SSTab1->currentIndex(), 1);
    f->VScroll1->setValue(3000);
    // Makes sure the content really moved, otherwise the return to 0 further down would prove
    // nothing.
    ASSERT_LT(f->Picture3->y(), 0);
    // The tab already selected changes nothing.
    ingressi->trigger();
    EXPECT_EQ(f->VScroll1->value(), 3000);
    azione("mnuDati(2)")->trigger();
    EXPECT_EQ(f->SSTab1->currentIndex(), 2);
    // Coming back from another tab resets the scroll bar, unlike the trigger above on the tab
    // already in front, which left it at 3000.
    ingressi->trigger();
    EXPECT_EQ(f->VScroll1->value(), 0);
    EXPECT_EQ(f->Picture3->y(), 0);
    azione("mnuDati(0)")->trigger();
    EXPECT_EQ(f->SSTab1->currentIndex(), 0);
}

TEST_P(Form1Menu, AltKeysOpenTheMenusAltAndSuperKeysTypeNothing) {
    struct Caso {
        CasellaTesto* casella;
        QString prima, dopo;
        std::string atteso;
    };
    // The characters before and after frame the modified keys: a stray "b" typed in between would
    // give "[b]" instead of "[]". The number box gets digits as its frame.
    for (const Caso& c : {Caso{f->Text5[0], QStringLiteral("["), QStringLiteral("]"), "[]"},
                          Caso{f->Text5[6], QStringLiteral("["), QStringLiteral("]"), "[]"},
                          Caso{f->Text3[0], QStringLiteral("1"), QStringLiteral("3"), "13"}}) {
        c.casella->impostaTesto({});
        mostra(c.casella);
        QWidget* e = c.casella->editore();
        QTest::keyClicks(e, c.prima);
        QTest::keyClick(e, Qt::Key_B, Qt::AltModifier);
        QTest::keyClick(e, Qt::Key_2, Qt::AltModifier);
        // The Super key with a letter or a digit is the desktop's, as the letter comes.
        QTest::keyClick(e, Qt::Key_B, Qt::MetaModifier);
        QTest::keyClick(e, Qt::Key_B, Qt::MetaModifier | Qt::ShiftModifier);
        QTest::keyClick(e, Qt::Key_2, Qt::MetaModifier);
        QTest::keyClick(e, Qt::Key_V, Qt::MetaModifier | Qt::ControlModifier);
        QTest::keyClicks(e, c.dopo);
        EXPECT_EQ(c.casella->testo(), c.atteso);

        for (auto [tasto, nome] :
             {std::pair{Qt::Key_F, "mnuFile"}, std::pair{Qt::Key_V, "mnuVisualizza"},
              std::pair{Qt::Key_O, "mnuOpzioni"}}) {
            QTest::keyClick(e, tasto, Qt::AltModifier);
            QMenu* aperto = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(aperto, nullptr) << nome;
            EXPECT_EQ(aperto->objectName(), QString::fromUtf8(nome));
            QTest::keyClick(aperto, Qt::Key_Escape);
            if (QApplication::activePopupWidget())
                QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            // The menu bar can keep the keyboard after its menu has closed. This Escape releases
            // it, and the next two calls put the focus back in the box for the following Alt key.
            QTest::keyClick(f->menuBar(), Qt::Key_Escape);
            attiva();
            mostra(c.casella);
        }
        // Alt+I opens the about box at once; the menu bar keeps no item highlighted under it.
        bool aperta = false, spenta = false;
        // Registered before the key press, because the about box runs its modal loop inside that
        // press. The callback checks the menu bar while the box is still open and then closes it,
        // which lets the press return.
        const auto chiudi = alComparire<Informazioni>([&](Informazioni* i) {
            aperta = true;
            spenta = QTest::qWaitFor([&] { return !f->menuBar()->activeAction(); }, 2000);
            i->Command1->click();
        });
        QTest::keyClick(e, Qt::Key_I, Qt::AltModifier);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return aperta && !finestraAperta<Informazioni>(); }, 5000));
        EXPECT_TRUE(spenta);
        EXPECT_EQ(c.casella->testo(), c.atteso);
        attiva();
    }
    // An access key inside the File menu runs its item: Alt+F, then S for "&Salva", which
    // for an untitled configuration goes on to the save dialog.
    f->Text5[0]->impostaTesto("x");
    // One prepared answer without a file, so the save dialog ends with nothing chosen. The checks
    // at the end expect exactly one file dialog, and that it was for saving.
    prova->file.scelte = {std::nullopt};
    mostra(f->Text5[0]);
    EXPECT_EQ(premuti([&] {
                  QTest::keyClick(f->Text5[0]->editore(), Qt::Key_F, Qt::AltModifier);
                  ASSERT_NE(QApplication::activePopupWidget(), nullptr);
                  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_S);
              }),
              std::vector<int>{4});
    ASSERT_EQ(prova->file.mostrati.size(), 1u);
    EXPECT_TRUE(prova->file.mostrati[0].salva);
}

TEST_P(Form1Menu, EnterAndSpacePressTheFocusedToolbarButton) {
    QPushButton* salva = f->Command1[4];
    salva->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(premuti([&] {
                  QTest::keyClick(salva, Qt::Key_Return);
                  QTest::keyClick(salva, Qt::Key_Enter, Qt::KeypadModifier);
                  QTest::keyClick(salva, Qt::Key_Space);
              }),
              (std::vector<int>{4, 4, 4}));
}

TEST_P(Form1Menu, ADisabledWindowRunsNoMenuAndNoShortcut) {
    f->setEnabled(false);
    attiva();
    // Were the about box opened, its modal loop would run inside the key press.
    bool informazioni = false;
    // Only a safety net here: should the box open after all, it is closed and the test fails on
    // the flag instead of hanging in the modal loop.
    const auto chiudi = alComparire<Informazioni>([&](Informazioni* i) {
        informazioni = true;
        i->Command1->click();
    });
    EXPECT_TRUE(premuti([&] {
                    for (const Voce& v : voci)
                        if (!v.tasto.isEmpty())
                            QTest::keyClick(f, v.tasto[0].key(), Qt::ControlModifier);
                    // On an enabled window this key brings up the exit question, so the empty
                    // message list below covers it.
                    QTest::keyClick(f, Qt::Key_Escape);
                    for (Qt::Key k : {Qt::Key_F, Qt::Key_V, Qt::Key_O, Qt::Key_I})
                        QTest::keyClick(f, k, Qt::AltModifier);
                    // A click on the menu bar's last item.
                    const QRect r = f->menuBar()->actionGeometry(f->mnuInformazioni);
                    QTest::mouseClick(f->menuBar(), Qt::LeftButton, {}, r.center());
                }).empty());
    EXPECT_FALSE(informazioni);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(finestraAperta<Configurazione>(), nullptr);
    EXPECT_TRUE(prova->messaggi.mostrati.empty());
    f->setEnabled(true);
}

INSTANTIATE_TEST_SUITE_P(DueBuild, Form1Menu,
                         ::testing::Values(Profilo::Quorvane2, Profilo::Quorvane1), nomeBuild);

} // namespace
