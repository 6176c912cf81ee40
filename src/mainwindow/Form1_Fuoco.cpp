// Form1: the keyboard's way through the window: the Tab chain in the order the fields stand on
// the screen, the view of "INGRESSI" that follows the focus, Escape.
#include "mainwindow/Form1.h"
#include "mainwindow/GeometriaForm1.h"

#include "platform/CasellaTesto.h"
#include "platform/ListaDiscesa.h"
#include "platform/PulsanteOpzione.h"
#include "platform/Twips.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

namespace {

// Tab stops on a control shown on the tab in front, enabled and taking Tab; of a number's four
// types only on the chosen one, as the arrow keys move among them.
bool fermataTab(const QWidget* w, const QWidget* finestra) {
    if (!w->isVisibleTo(finestra) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
        return false;
    const auto* opzione = qobject_cast<const QRadioButton*>(w);
    if (!opzione || !opzione->autoExclusive() || opzione->isChecked()) return true;
    for (const QObject* o : opzione->parent()->children())
        if (const auto* altra = qobject_cast<const QRadioButton*>(o);
            altra && altra->autoExclusive() && altra->isChecked())
            return false;
    return true;
}

} // namespace

// Tab goes left to right and top to bottom: the toolbar, the tabs, then the fields of the tab in
// front, frame by frame as the frames stand in rows, and in a frame row by row; after the last
// field Tab comes back to the toolbar. The chain is this list, whatever order the controls were
// made in; Qt's own chain follows it too, so that a tab brought to the front puts the focus on
// its first field.
void Form1::ordinaFuoco() {
    QList<QWidget*>& catena = catenaFuoco;
    for (const PostoPulsante& p : geometriaForm1(profilo).pulsanti)
        catena.append(Command1[std::size_t(p.indice)]);
    catena.append(SSTab1->tabBar());

    for (CasellaTesto* t : Text5)
        catena.append(t);
    catena.append(Text8);
    catena.append(Combo1);

    auto numeri = [&](std::size_t primoK, std::size_t quanti) {
        for (std::size_t k = primoK; k < primoK + quanti; ++k)
            catena.append({Text3[k], Option1[k], Option2[k], Option3[k], Option4[k]});
    };
    catena.append(Text6);
    // "Ingresso 1" beside "Ingresso 2", "Ingresso 3" beside "Ingresso 4", five numbers each.
    for (std::size_t i = 0; i < 4; ++i) {
        catena.append(Text4[i]);
        numeri(5 * i, 5);
    }
    // "Ingresso 5" with its two state messages side by side, beside "Batteria Scarica".
    catena.append({Text4[4], Text4[5]});
    numeri(22, 2);
    catena.append(Text4[6]);
    numeri(20, 2);
    catena.append(VScroll1);

    // The four outputs side by side, then the remote query below them.
    for (std::size_t u = 0; u < numeroUscite; ++u)
        catena.append({Text1[u], Text2[u], Text1[u + 4], Text2[u + 4]});
    catena.append(Text7);

    for (qsizetype i = 1; i < catena.size(); ++i)
        QWidget::setTabOrder(catena[i - 1], catena[i]);
}

bool Form1::focusNextPrevChild(bool avanti) {
    const qsizetype n = catenaFuoco.size();
    QWidget* ora = focusWidget();
    qsizetype i = avanti ? -1 : n;
    if (ora) {
        const auto posto =
            std::find_if(catenaFuoco.cbegin(), catenaFuoco.cend(),
                         [ora](QWidget* w) { return w == ora || w->isAncestorOf(ora); });
        if (posto == catenaFuoco.cend()) return QMainWindow::focusNextPrevChild(avanti);
        i = posto - catenaFuoco.cbegin();
    }
    for (qsizetype passo = 1; passo <= n; ++passo) {
        QWidget* w = catenaFuoco[((i + (avanti ? passo : -passo)) % n + n) % n];
        if (fermataTab(w, this)) {
            w->setFocus(avanti ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

// Scrolls "INGRESSI" through its scroll bar, so that the bar shows where the view stands, until
// the field with the focus is in view with a line to spare above and below; the title of the
// field's frame comes into view too where there is room for it.
void Form1::mostraNelRiquadro(QWidget* campo) {
    if (!campo || !Picture3->isAncestorOf(campo)) return;
    const int margine = fontMetrics().height();
    int alto = campo->mapTo(Picture3, QPoint(0, 0)).y() - margine;
    const int basso = campo->mapTo(Picture3, QPoint(0, campo->height())).y() + margine;
    const int vista = Picture2->contentsRect().height();
    for (QWidget* w = campo->parentWidget(); w && w != Picture3; w = w->parentWidget())
        if (qobject_cast<QGroupBox*>(w)) {
            const int cornice = w->mapTo(Picture3, QPoint(0, 0)).y() - margine;
            if (basso - cornice <= vista) alto = std::min(alto, cornice);
            break;
        }
    int inizio = -Picture3->y();
    if (alto < inizio)
        inizio = alto;
    else if (basso > inizio + vista)
        inizio = basso - vista;
    else
        return;
    VScroll1->setValue(int(Twips::daPixel(inizio)));
}

// "Uscita" is the window's cancel button: Escape presses it when no control of the window used
// the key. An open list or menu takes its own Escape and closes, and the key ends there.
void Form1::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        evento->accept();
        Command1_Click(0);
        return;
    }
    QMainWindow::keyPressEvent(evento);
}
