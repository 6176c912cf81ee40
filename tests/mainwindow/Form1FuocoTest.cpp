// The keyboard's way through the main window in both builds: the Tab chain of each tab in screen
// order, the view of "INGRESSI" following the focus, its scroll bar's keys and the wheel,
// Escape, and the tab control's colours.
#include "support/FinestraPerBuild.h"

#include "platform/CasellaTesto.h"
#include "platform/ListaDiscesa.h"
#include "platform/MessageBox.h"
#include "platform/PulsanteOpzione.h"
#include "platform/Twips.h"

#include <QAbstractItemView>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

class Form1Fuoco : public FinestraPerBuild {
protected:
    // Where a control's keys go: a box's editor, any other control itself.
    static QWidget* fuocoDi(QWidget* w) {
        if (auto* c = qobject_cast<CasellaTesto*>(w)) return c->editore();
        return w;
    }
    static QString nome(const QWidget* w) {
        QString n = QString::fromLatin1(w->metaObject()->className());
        for (const QWidget* p = w; p; p = p->parentWidget())
            if (auto* g = qobject_cast<const QGroupBox*>(p))
                return n + QStringLiteral(" in ") + g->title();
        return n;
    }
    // A key as the window system delivers it: to the window, which hands it to the focus.
    void tasto(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(f->windowHandle(), k, m);
    }
    QRect rettangolo(const QWidget* w) const { return QRect(w->mapTo(f, QPoint(0, 0)), w->size()); }

    // The toolbar as it stands, left to right, then the tabs: where every chain begins.
    std::vector<QWidget*> inizio() const {
        std::vector<QWidget*> v(f->Command1.begin(), f->Command1.end());
        std::sort(v.begin(), v.end(),
                  [&](QWidget* a, QWidget* b) { return rettangolo(a).x() < rettangolo(b).x(); });
        v.push_back(f->SSTab1->tabBar());
        return v;
    }
    // The type a number's Tab stops on: the chosen one of its four.
    QWidget* tipo(std::size_t k) const {
        for (auto* g : {&f->Option1, &f->Option2, &f->Option3, &f->Option4})
            if ((*g)[k]->isChecked()) return (*g)[k];
        return nullptr;
    }

    // b follows a in reading order: on the same row further right, or on a lower row.
    static bool dopo(const QRect& a, const QRect& b) {
        const bool stessaRiga = b.top() < a.bottom() && a.top() < b.bottom();
        return stessaRiga ? b.left() > a.left() : b.center().y() > a.center().y();
    }
    static const QGroupBox* cornice(const QWidget* w) {
        for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (auto* g = qobject_cast<const QGroupBox*>(p)) return g;
        return nullptr;
    }
    // Fields follow each other as read: frame after frame, and in a frame row after row.
    void verificaOrdineDiLettura(const std::vector<QWidget*>& campi) {
        for (std::size_t i = 1; i < campi.size(); ++i) {
            const QGroupBox* ca = cornice(campi[i - 1]);
            const QGroupBox* cb = cornice(campi[i]);
            const bool bene = ca == cb ? dopo(rettangolo(campi[i - 1]), rettangolo(campi[i]))
                                       : ca && cb && dopo(rettangolo(ca), rettangolo(cb));
            EXPECT_TRUE(bene) << nome(campi[i - 1]).toStdString() << " then "
                              << nome(campi[i]).toStdString();
        }
    }

    // The field with the focus lies whole in the view of "INGRESSI", and the content stands
    // where the scroll bar says.
    void verificaVista(QWidget* w) {
        EXPECT_EQ(f->Picture3->y(), -Twips::aPixel(f->VScroll1->value()));
        if (!f->Picture3->isAncestorOf(w)) return;
        const QRect r(w->mapTo(f->Picture2, QPoint(0, 0)), w->size());
        EXPECT_TRUE(f->Picture2->contentsRect().contains(r))
            << nome(w).toStdString() << " at " << r.y() << ", value " << f->VScroll1->value();
    }
};

TEST_P(Form1Fuoco, TabAndShiftTabGoThroughEachTabInScreenOrder) {
    // One number of "Ingresso 1" has another type: Tab stops on the chosen one.
    f->Option3[3]->impostaValore(true);
    std::vector<QWidget*> datiUtente(f->Text5.begin(), f->Text5.end());
    datiUtente.insert(datiUtente.end(), {f->Text8, f->Combo1});

    std::vector<QWidget*> ingressi = {f->Text6};
    auto numeri = [&](std::size_t primo, std::size_t quanti) {
        for (std::size_t k = primo; k < primo + quanti; ++k)
            ingressi.insert(ingressi.end(), {f->Text3[k], tipo(k)});
    };
    for (std::size_t i = 0; i < 4; ++i) {
        ingressi.push_back(f->Text4[i]);
        numeri(5 * i, 5);
    }
    ingressi.insert(ingressi.end(), {f->Text4[4], f->Text4[5]});
    numeri(22, 2);
    ingressi.push_back(f->Text4[6]);
    numeri(20, 2);

    std::vector<QWidget*> uscite;
    for (std::size_t u = 0; u < 4; ++u)
        uscite.insert(uscite.end(), {f->Text1[u], f->Text2[u], f->Text1[u + 4], f->Text2[u + 4]});
    uscite.push_back(f->Text7);

    struct Scheda {
        int indice;
        std::vector<QWidget*> campi;
        std::vector<QWidget*> dopoICampi;
    };
    const Scheda schede[] = {{0, datiUtente, {}}, {1, ingressi, {f->VScroll1}}, {2, uscite, {}}};
    for (const Scheda& s : schede) {
        f->SSTab1->setCurrentIndex(s.indice);
        verificaOrdineDiLettura(s.campi);
        std::vector<QWidget*> catena = inizio();
        catena.insert(catena.end(), s.campi.begin(), s.campi.end());
        catena.insert(catena.end(), s.dopoICampi.begin(), s.dopoICampi.end());
        const std::size_t n = catena.size();

        for (bool avanti : {true, false}) {
            catena.front()->setFocus(Qt::TabFocusReason);
            int massimo = 0;
            for (std::size_t passo = 1; passo <= n; ++passo) {
                tasto(avanti ? Qt::Key_Tab : Qt::Key_Backtab);
                QWidget* atteso = catena[avanti ? passo % n : (n - passo) % n];
                QWidget* ora = QApplication::focusWidget();
                ASSERT_EQ(ora, fuocoDi(atteso))
                    << "tab " << s.indice << (avanti ? " Tab " : " Shift+Tab ") << passo
                    << ": expected " << nome(atteso).toStdString() << ", got "
                    << (ora ? nome(ora).toStdString() : "nothing");
                verificaVista(ora);
                massimo = std::max(massimo, f->VScroll1->value());
                if (atteso == f->Text6) {
                    EXPECT_EQ(f->VScroll1->value(), 0);
                }
            }
            // The content of "INGRESSI" is taller than its view: the view had to follow.
            if (s.indice == 1) {
                EXPECT_GT(massimo, f->VScroll1->maximum() / 2);
            } else {
                EXPECT_EQ(massimo, 0);
            }
        }
    }
}

TEST_P(Form1Fuoco, TheScrollBarOfIngressiTakesTheKeysAndTheWheelOverTheContentTurnsIt) {
    f->SSTab1->setCurrentIndex(1);
    inizio().front()->setFocus(Qt::TabFocusReason);
    tasto(Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), f->VScroll1);
    // The bar shows that it has the keyboard.
    const QImage conFuoco = f->VScroll1->grab().toImage();
    tasto(Qt::Key_Tab);
    EXPECT_NE(f->VScroll1->grab().toImage(), conFuoco);
    tasto(Qt::Key_Backtab);

    const int massimo = f->VScroll1->maximum();
    const struct {
        Qt::Key tasto;
        int valore;
    } tasti[] = {{Qt::Key_Down, 250}, {Qt::Key_PageDown, 1250}, {Qt::Key_Up, 1000},
                 {Qt::Key_PageUp, 0}, {Qt::Key_End, massimo},   {Qt::Key_PageDown, massimo},
                 {Qt::Key_Home, 0},   {Qt::Key_Up, 0}};
    for (const auto& t : tasti) {
        tasto(t.tasto);
        EXPECT_EQ(f->VScroll1->value(), t.valore) << QTest::toString(t.tasto);
        EXPECT_EQ(f->Picture3->y(), -Twips::aPixel(t.valore));
    }
    EXPECT_EQ(QApplication::focusWidget(), f->VScroll1);

    // A notch of the wheel over a box of the content, as the window system sends it.
    auto rotella = [&](int delta) {
        QWidget* sotto = f->Text3[1]->editore();
        const QPointF posto = sotto->mapTo(f, sotto->rect().center());
        QWheelEvent e(posto, f->mapToGlobal(posto), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        // Sent as the window system's own, so that it travels up from the box as theirs do.
        QSpontaneKeyEvent::setSpontaneous(&e);
        qApp->notify(f->windowHandle(), &e);
    };
    const int scatto = QApplication::wheelScrollLines() * f->VScroll1->singleStep();
    rotella(-120);
    EXPECT_EQ(f->VScroll1->value(), scatto);
    EXPECT_EQ(f->Picture3->y(), -Twips::aPixel(scatto));
    rotella(-120);
    EXPECT_EQ(f->VScroll1->value(), 2 * scatto);
    rotella(120);
    EXPECT_EQ(f->VScroll1->value(), scatto);
}

TEST_P(Form1Fuoco, EscapeClosesAnOpenListOrMenuAndNothingElse) {
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        bool domanda; // Escape reaches "Uscita"
    };
    const Caso casi[] = {
        {"window bare",
         [&] {
             if (QApplication::focusWidget()) QApplication::focusWidget()->clearFocus();
             ASSERT_EQ(QApplication::focusWidget(), nullptr);
         },
         true},
        {"list open",
         [&] {
             f->Combo1->setFocus(Qt::TabFocusReason);
             f->Combo1->showPopup();
             ASSERT_TRUE(QTest::qWaitFor([&] { return f->Combo1->view()->isVisible(); }, 2000));
         },
         false},
        {"closed list", [&] { f->Combo1->setFocus(Qt::TabFocusReason); }, true},
        {"tabs", [&] { f->SSTab1->tabBar()->setFocus(Qt::TabFocusReason); }, true},
        {"scroll bar",
         [&] {
             f->SSTab1->setCurrentIndex(1);
             f->VScroll1->setFocus(Qt::TabFocusReason);
         },
         true},
        {"type of a number",
         [&] {
             f->SSTab1->setCurrentIndex(1);
             f->Option1[0]->setFocus(Qt::TabFocusReason);
         },
         true},
        {"menu open",
         [&] {
             QMenuBar* barra = f->menuBar();
             QTest::mouseClick(barra, Qt::LeftButton, {},
                               barra->actionGeometry(barra->actions().front()).center());
             ASSERT_TRUE(QTest::qWaitFor(
                 [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }, 2000));
         },
         false},
    };
    for (const Caso& c : casi) {
        attiva();
        f->SSTab1->setCurrentIndex(0);
        c.prepara();
        f->datiModificati = 0;
        prova->messaggi.mostrati.clear();
        prova->messaggi.risposte = {Risposta::no};
        tasto(Qt::Key_Escape);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << c.nome;
        ASSERT_EQ(prova->messaggi.mostrati.size(), c.domanda ? 1u : 0u) << c.nome;
        if (c.domanda) {
            EXPECT_EQ(prova->messaggi.mostrati[0].testo,
                      QStringLiteral("Si vuol terminare l'esecuzione del programma?"));
        }
        EXPECT_TRUE(f->isVisible()) << c.nome;
    }
    // The menu bar kept the keyboard after its menu closed; a further Escape there frees it.
    QTest::keyClick(f->menuBar(), Qt::Key_Escape);
    EXPECT_TRUE(prova->messaggi.mostrati.empty());
}

TEST_P(Form1Fuoco, TheTabControlsBodyAndTabsAreTheWindowsGrey) {
    const QColor grigio(0x80, 0x80, 0x80);
    const QImage immagine = f->SSTab1->grab().toImage();
    // The body: between the tab control's edge and the panel of the tab in front.
    const QPoint pannello = f->Picture5->mapTo(f->SSTab1, QPoint(0, f->Picture5->height() / 2));
    EXPECT_EQ(immagine.pixelColor(pannello - QPoint(3, 0)), grigio);
    const QPoint sotto =
        f->Picture5->mapTo(f->SSTab1, QPoint(f->Picture5->width() / 2, f->Picture5->height() + 2));
    EXPECT_EQ(immagine.pixelColor(sotto), grigio);
    QTabBar* barra = f->SSTab1->tabBar();
    for (int i = 0; i < barra->count(); ++i) {
        const QRect r = barra->tabRect(i).translated(barra->pos());
        // Inside the tab, clear of its edge and of its caption.
        EXPECT_EQ(immagine.pixelColor(r.left() + 3, r.bottom() - 3), grigio) << i;
        // The caption: the dark red reads on the grey at 2.8:1 only, so it is written in black.
        bool nero = false;
        bool rosso = false;
        for (int x = r.left(); x <= r.right(); ++x)
            for (int y = r.top(); y <= r.bottom(); ++y) {
                const QColor c = immagine.pixelColor(x, y);
                nero = nero || (c.red() < 0x20 && c.green() < 0x20 && c.blue() < 0x20);
                rosso = rosso || (c.red() >= 0x70 && c.green() < 0x30 && c.blue() < 0x30);
            }
        EXPECT_TRUE(nero) << i;
        EXPECT_FALSE(rosso) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(DueBuild, Form1Fuoco,
                         ::testing::Values(Profilo::Quorvane2, Profilo::Quorvane1), nomeBuild);

} // namespace
