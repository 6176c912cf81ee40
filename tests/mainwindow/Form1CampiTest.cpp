// The key filters through real key events, pasting, leading zeros and the changes-made flag.
#include "support/FinestraDiProva.h"

#include "platform/CasellaTesto.h"
#include "platform/ListaDiscesa.h"
#include "platform/MessageBox.h"
#include "platform/PulsanteOpzione.h"
#include "record/FileProgrammazione.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Types each character as a key with its text; non-ASCII ones as a key the test library
// cannot name, as a keyboard layout with accented letters delivers them.
void tasti(QWidget* w, const QString& testo) {
    // One QChar makes one key, which holds for the characters used here, the euro sign included.
    for (QChar c : testo) {
        if (c.unicode() < 128) {
            QTest::keyClicks(w, QString(c));
        } else {
            QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

// Gives each test a freshly started window, owned by prova and reached through f. The tests find a
// box with caselle, bring it up with mostra and type with digita; keys go to editore(), the widget
// inside the box that takes the focus, while the result is read back from the box with testo().
class Form1Campi : public ::testing::Test {
protected:
    // Keyboard focus and the events that come with it depend on an active window, so a window that
    // never becomes active ends the test here instead of failing later in misleading ways.
    void SetUp() override {
        f = &prova.avvia();
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    }

    // Every box of the window with the filter class it must have.
    std::vector<std::pair<CasellaTesto*, char>> caselle() const {
        // U raises letters to upper case, P keeps them as typed and D takes digits alone; accented
        // letters and the euro sign get through none of the three.
        std::vector<std::pair<CasellaTesto*, char>> v;
        for (CasellaTesto* c : f->Text1)
            v.emplace_back(c, 'U');
        for (CasellaTesto* c : f->Text2)
            v.emplace_back(c, 'P');
        for (CasellaTesto* c : f->Text3)
            v.emplace_back(c, 'D');
        for (CasellaTesto* c : f->Text4)
            v.emplace_back(c, 'P');
        for (CasellaTesto* c : f->Text5)
            v.emplace_back(c, 'P');
        v.emplace_back(f->Text6, 'P');
        v.emplace_back(f->Text7, 'U');
        v.emplace_back(f->Text8, 'D');
        return v;
    }

    // Shows the box's tab so that it can take the focus, and types into it.
    void digita(CasellaTesto* c, const QString& testo) {
        mostra(c);
        tasti(c->editore(), testo);
    }
    // Picks the tab page that contains the widget before giving it the focus, since a widget on a
    // hidden page cannot take it. A widget outside the pages leaves the current tab alone.
    void mostra(QWidget* w) {
        for (int i = 0; i < f->SSTab1->count(); ++i)
            if (f->SSTab1->widget(i)->isAncestorOf(w)) f->SSTab1->setCurrentIndex(i);
        w->setFocus(Qt::TabFocusReason);
    }

    FinestraDiProva prova;
    Form1* f = nullptr;
};

} // namespace

TEST_F(Form1Campi, TypedKeysGoThroughTheFilterOfTheirBox) {
    struct Caso {
        char classe;
        QString tasti, atteso;
    };
    const Caso casi[] = {
        {'U', QStringLiteral("a1b"), QStringLiteral("A1B")},
        {'P', QStringLiteral("a1b"), QStringLiteral("a1b")},
        {'D', QStringLiteral("+39 02"), QStringLiteral("3902")},
        {'U', QStringLiteral("z~ {"), QStringLiteral("Z~ {")},
        {'D', QString::fromUtf8("1è2"), QStringLiteral("12")},
        {'P', QString::fromUtf8("àb€"), QStringLiteral("b")},
    };
    for (const auto& [casella, classe] : caselle()) {
        for (const Caso& c : casi) {
            if (c.classe != classe) continue;
            casella->impostaTesto({});
            digita(casella, c.tasti);
            // A box shorter than the sample keeps just the beginning: with a maximum of 2, "Z~ {"
            // would be expected as "Z~".
            EXPECT_EQ(QString::fromStdString(casella->testo()), c.atteso.left(casella->maxLength()))
                << casella->editore()->metaObject()->className() << " " << classe;
        }
    }
}

TEST_F(Form1Campi, EnterAndControlCodesAreDroppedBackspaceAndArrowsWork) {
    for (const auto& [casella, classeCasella] : caselle()) {
        const char classe = classeCasella; // a lambda below takes it: no structured binding
        casella->impostaTesto({});
        digita(casella, classe == 'D' ? QStringLiteral("12") : QStringLiteral("ab"));
        QWidget* e = casella->editore();
        // Chooses the expected text by class: digits for D, capitals for U, the third one for P.
        const auto perClasse = [&](const char* cifre, const char* maiuscole, const char* altre) {
            return std::string(classe == 'D' ? cifre : classe == 'U' ? maiuscole : altre);
        };
        // Something to paste, and the last character selected for a cut.
        QApplication::clipboard()->setText(QStringLiteral("9"));
        // Without a selection and a filled clipboard, the cut and the paste would do nothing even
        // if they got through. The 9 is accepted by all three classes, so a paste that slipped in
        // would show.
        QTest::keyClick(e, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(e, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_End);
        QTest::keyClick(e, Qt::Key_Return);
        QTest::keyClick(e, Qt::Key_Enter);
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Backspace, Qt::ControlModifier); // code 127
        EXPECT_EQ(casella->testo(), perClasse("12", "AB", "ab")) << classe;
        // From "12", Left puts the caret between the digits, Backspace leaves "2", and End with a
        // typed 3 gives "23". Home and Delete below then leave "3".
        QTest::keyClick(e, Qt::Key_Left);
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClick(e, Qt::Key_End);
        QTest::keyClicks(e, classe == 'D' ? QStringLiteral("3") : QStringLiteral("c"));
        EXPECT_EQ(casella->testo(), perClasse("23", "BC", "bc")) << classe;
        QTest::keyClick(e, Qt::Key_Home);
        QTest::keyClick(e, Qt::Key_Delete);
        EXPECT_EQ(casella->testo(), perClasse("3", "C", "c")) << classe;
    }
}

TEST_F(Form1Campi, CtrlHErasesLikeBackspaceCtrlITypesNothing) {
    for (const auto& [casella, classe] : caselle()) {
        casella->impostaTesto(classe == 'D' ? "12" : "AB");
        mostra(casella);
        QWidget* e = casella->editore();
        QTest::keyClick(e, Qt::Key_End);
        QTest::keyClick(e, Qt::Key_H, Qt::ControlModifier);
        EXPECT_EQ(casella->testo(), classe == 'D' ? "1" : "A") << classe;
        QTest::keyClick(e, Qt::Key_I, Qt::ControlModifier);
        EXPECT_EQ(casella->testo(), classe == 'D' ? "1" : "A") << classe;
    }
}

TEST_F(Form1Campi, TypingStopsAtTheMaximumLength) {
    for (const auto& [casella, classe] : caselle()) {
        casella->impostaTesto({});
        // Three characters too many; the length alone is compared because a U box turns each x
        // into X.
        const QString molti(casella->maxLength() + 3,
                            classe == 'D' ? QLatin1Char('7') : QLatin1Char('x'));
        digita(casella, molti);
        EXPECT_EQ(int(casella->testo().size()), casella->maxLength());
    }
    // Text set by the program is cut too.
    f->Text6->impostaTesto(std::string(100, 'q'));
    EXPECT_EQ(f->Text6->testo(), std::string(80, 'q'));
}

// A stored CR LF counts two against the maximum, and the file's slot keeps the whole text.
TEST_F(Form1Campi, MultiLineBoxNearItsMaximumLength) {
    struct Caso {
        CasellaTesto* casella;
        // Points to the field of the record that holds this box's text, so one loop can check both
        // boxes after the round trip through the file format.
        std::string DatiProgrammazione::*parte;
    };
    for (const Caso& c : {Caso{f->Text5[6], &DatiProgrammazione::note},
                          Caso{f->Text6, &DatiProgrammazione::messaggioDatiUtente}}) {
        const std::size_t massimo = std::size_t(c.casella->maxLength());
        // One character short of full, with the line break counted as two: for a maximum of 80
        // that is 40 + 2 + 37 = 79.
        const std::string quasiPieno =
            std::string(massimo / 2, 'a') + "\r\n" + std::string(massimo - 3 - massimo / 2, 'b');
        ASSERT_EQ(quasiPieno.size(), massimo - 1);
        mostra(c.casella);
        // Leaves off the last two b's, which are then typed: with a maximum of 80, the box goes
        // from 77 to 79, x makes it 80, and y and z are refused.
        c.casella->impostaTesto(quasiPieno.substr(0, massimo - 3));
        QTest::keyClick(c.casella->editore(), Qt::Key_End, Qt::ControlModifier);
        tasti(c.casella->editore(), QStringLiteral("bbxyz"));
        const std::string pieno = quasiPieno + "x";
        EXPECT_EQ(c.casella->testo(), pieno) << massimo;

        // In a full box a key is refused wherever the caret stands; it must not push the last
        // characters out.
        QTest::keyClick(c.casella->editore(), Qt::Key_Home, Qt::ControlModifier);
        tasti(c.casella->editore(), QStringLiteral("qq"));
        EXPECT_EQ(c.casella->testo(), pieno) << "typing at the start of a full box";

        const std::string file = ScriviProgrammazione(f->configurazione());
        EXPECT_EQ(LeggiProgrammazione(file).*c.parte, pieno);
    }
}

TEST_F(Form1Campi, PasteGoesThroughTheFilterAndTheMaximumLength) {
    // The digit filter drops the plus, space, hyphen, accented letter, line feed and letters.
    // After the 9 already in the box come 3902 and then 12345678, which makes 13 digits; the rest
    // of the paste is cut.
    QApplication::clipboard()->setText(QString::fromUtf8("+39 02-è12345678901234\nab"));
    CasellaTesto* numero = f->Text3[0];
    mostra(numero);
    numero->impostaTesto("9");
    QTest::keyClick(numero->editore(), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(numero->testo(), "9390212345678");                        // 13 digits at most
    QTest::keyClick(numero->editore(), Qt::Key_V, Qt::ControlModifier); // dropped, no paste
    EXPECT_EQ(numero->testo(), "9390212345678");

    // The paste of the box's own context menu.
    CasellaTesto* codice = f->Text1[2];
    mostra(codice);
    codice->impostaTesto({});
    QApplication::clipboard()->setText(QString::fromUtf8("ab\tcdè"));
    emit codice->editore()->customContextMenuRequested(QPoint(2, 2));
    QMenu* menu = nullptr;
    // The menu opens without blocking the signal's sender, so it can be looked up among the
    // top-level widgets afterwards.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible()) menu = m;
    ASSERT_NE(menu, nullptr);
    QAction* incolla = nullptr;
    // The object name is the same in any language, unlike the label of the action.
    for (QAction* a : menu->actions())
        if (a->objectName() == QLatin1String("edit-paste")) incolla = a;
    ASSERT_NE(incolla, nullptr);
    incolla->trigger();
    menu->close();
    EXPECT_EQ(codice->testo(), "ABCD");
}

TEST_F(Form1Campi, PastedControlBytesAreNeverStored) {
    struct Caso {
        CasellaTesto* casella;
        QString appunti;
        std::string atteso;
    };
    // The literals are split after \x01, \x7f and \x00 because a hexadecimal escape swallows any
    // hex digits that follow: "\x01c" would be a single character. The second case shows that a
    // pasted line break is dropped even in a box that can hold one set by code.
    const Caso casi[] = {
        {f->Text5[0],
         QStringLiteral("a\bb\x01"
                        "c\x7f"
                        "d\te\x1b"),
         "abcde"},
        {f->Text5[6], QStringLiteral("x\r\ny\bz\x0c"), "xyz"},
        {f->Text3[0],
         QStringLiteral("1\b2\x00"
                        "3"),
         "123"},
    };
    for (const Caso& c : casi) {
        mostra(c.casella);
        c.casella->impostaTesto({});
        QApplication::clipboard()->setText(c.appunti);
        QTest::keyClick(c.casella->editore(), Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(c.casella->testo(), c.atteso);
    }
}

TEST_F(Form1Campi, LeadingZerosOfTheDeviceCodeWhenTheFocusLeaves) {
    struct Caso {
        std::string testo, atteso;
        int flag;
    };
    // Codes of one to three digits are filled up to four and count as a change. An empty box stays
    // empty and a full code stays as it is, both without raising the flag.
    for (const Caso& c : {Caso{"7", "0007", -1}, Caso{"12", "0012", -1}, Caso{"123", "0123", -1},
                          Caso{"", "", 0}, Caso{"1234", "1234", 0}}) {
        mostra(f->Text8);
        f->Text8->impostaTesto(c.testo);
        // Setting the text raises the flag by itself, so it is cleared afterwards; what is read
        // below then comes from the focus leaving alone.
        f->datiModificati = 0;
        f->Text7->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(f->Text8->testo(), c.atteso);
        EXPECT_EQ(f->datiModificati, c.flag) << c.testo;
    }
}

TEST_F(Form1Campi, ChangesMadeFlag) {
    // The flag stays at -1 once raised, so each step clears it first to see its own effect.
    auto parteDaZero = [&] { f->datiModificati = 0; };

    parteDaZero();
    digita(f->Text5[3], QStringLiteral("x"));
    EXPECT_EQ(f->datiModificati, -1) << "typing";

    parteDaZero();
    // Erases the x typed in the step before; in an empty box there would be nothing to delete and
    // no change to report.
    QTest::keyClick(f->Text5[3]->editore(), Qt::Key_Backspace);
    EXPECT_EQ(f->datiModificati, -1) << "deleting";

    parteDaZero();
    digita(f->Text3[4], QStringLiteral("a"));
    EXPECT_EQ(f->datiModificati, 0) << "a dropped character is no change";

    parteDaZero();
    f->Text2[7]->impostaTesto("by code");
    EXPECT_EQ(f->datiModificati, -1) << "code";

    for (const auto* gruppo : {&f->Option2, &f->Option3, &f->Option4, &f->Option1}) {
        parteDaZero();
        PulsanteOpzione* o = (*gruppo)[23];
        mostra(o);
        QTest::mouseClick(o, Qt::LeftButton);
        EXPECT_TRUE(o->isChecked());
        EXPECT_EQ(f->datiModificati, -1) << o->text().toStdString();
    }

    parteDaZero();
    f->Option3[5]->impostaValore(true);
    EXPECT_EQ(f->datiModificati, -1) << "a type set by code";

    parteDaZero();
    // Choosing an entry by code leaves the flag alone, but giving the list the focus raises it
    // even when no other entry is picked.
    f->Combo1->setCurrentIndex(f->Combo1->count() - 1);
    EXPECT_EQ(f->datiModificati, 0) << "selecting by code";
    mostra(f->Combo1);
    f->Combo1->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(f->datiModificati, -1) << "focus on the list";

    // "Nuovo" ends with the flag cleared although its defaults changed the boxes.
    prova.messaggi.risposte = {Risposta::no};
    // The flag is still -1 from the list's focus, so the 0 checked next must come from this
    // command.
    f->Command1_Click(2);
    EXPECT_EQ(f->datiModificati, 0);
}

TEST_F(Form1Campi, InputMethodTextGoesThroughTheFilter) {
    // What an input method commits is typed character by character: the class drops what it
    // drops (accented letters too), raises what it raises, and the maximum length holds.
    struct Caso {
        CasellaTesto* casella;
        std::string prima;
        QString commesso;
        std::string atteso;
    };
    const std::string settantanove(79, 'x');
    // The quote and accent marks are plain ASCII: U and P keep them and D drops them. Two cases
    // reach the maximum in mid-commit: "1234" plus "56" stops at "12345", and 79 characters plus
    // "ab" take the a alone.
    const Caso casi[] = {
        {f->Text8, "", QString::fromUtf8("\u00e91a"), "1"},
        {f->Text1[0], "", QString::fromUtf8("\u00e91a"), "1A"},
        {f->Text5[6], "", QString::fromUtf8("\u00e91a"), "1a"},
        {f->Text5[0], "D", QStringLiteral("'Angelo"), "D'Angelo"},
        {f->Text5[0], "", QStringLiteral("'\"`~^"), "'\"`~^"},
        {f->Text1[1], "", QStringLiteral("'\"`~^"), "'\"`~^"},
        {f->Text3[0], "", QStringLiteral("'\"`~^"), ""},
        {f->Text5[4], "1234", QStringLiteral("56"), "12345"},
        {f->Text6, settantanove, QStringLiteral("ab"), settantanove + "a"},
        {f->Text5[1], "", QString::fromUtf8("\u00e8\u20ac"), ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.commesso.toStdString());
        mostra(c.casella);
        c.casella->impostaTesto(c.prima);
        // Puts the caret behind the initial text in single-line and multi-line boxes alike, so
        // that the committed text is appended: "D" becomes "D'Angelo".
        QTest::keyClick(c.casella->editore(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(c.casella->editore(), Qt::Key_End);
        f->datiModificati = 0;
        // The events below are sent straight to the editor and would arrive even with input
        // methods turned off, so that they are enabled is checked separately.
        EXPECT_TRUE(c.casella->editore()->inputMethodQuery(Qt::ImEnabled).toBool());
        // A preedit text never shows: only what the filter lets through goes in.
        QInputMethodEvent composto(QStringLiteral("e"), {});
        QCoreApplication::sendEvent(c.casella->editore(), &composto);
        EXPECT_EQ(c.casella->testo(), c.prima);
        QInputMethodEvent fatto;
        fatto.setCommitString(c.commesso);
        QCoreApplication::sendEvent(c.casella->editore(), &fatto);
        EXPECT_EQ(c.casella->testo(), c.atteso);
        // A commit that is dropped entirely leaves the text equal to the initial one and must not
        // count as a change.
        EXPECT_EQ(f->datiModificati, c.atteso == c.prima ? 0 : -1);
    }
}

TEST_F(Form1Campi, DisablingTheWindowAddsNoLeadingZeros) {
    mostra(f->Text8);
    f->Text8->impostaTesto("7");
    f->datiModificati = 0;
    // Disabling the window takes the focus away from the box, yet this must not count as the user
    // leaving it: "7" stays "7" here, where moving on to another box would make it "0007".
    f->setEnabled(false);
    EXPECT_EQ(f->Text8->testo(), "7");
    EXPECT_EQ(f->datiModificati, 0);
    f->setEnabled(true);
}
