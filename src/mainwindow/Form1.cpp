// Form1: construction, activation, resizing, hints and closing.
#include "mainwindow/Form1.h"
#include "mainwindow/GeometriaForm1.h"

#include "platform/PuntatoreMouse.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

namespace {

const std::array<const char*, 9> suggerimenti = {
    " Esce dal programma",
    " Programma dispositivo",
    " Nuovo file di programmazione",
    " Apre file di programmazione",
    " Salva file di programmazione",
    " Salva file di programmazione con nome",
    " Carica dati di programmazione dal dispositivo",
    " Stampa programmazione corrente",
    "Visualizza anteprima di stampa della programmazione corrente",
};

} // namespace

Form1::Form1(Profilo profilo_, ServiziForm1 servizi_, QWidget* parent)
    : QMainWindow(parent), profilo(profilo_), servizi(std::move(servizi_)) {
    costruisciFinestra();
    seguiFuoco = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* ora) {
        if (ora && ora->window() == this && !qobject_cast<QMenuBar*>(ora)) ultimoFuoco = ora;
        mostraNelRiquadro(ora);
    });
    collegaSessione();
}

// The members go before the children, whose deletion may still move the focus.
Form1::~Form1() {
    disconnect(seguiFuoco);
}

void Form1::changeEvent(QEvent* evento) {
    QMainWindow::changeEvent(evento);
    // Form_Activate: whoever opened a dialog left the hourglass; coming back restores it.
    if (evento->type() == QEvent::ActivationChange && isActiveWindow())
        PuntatoreMouse::imposta(PuntatoreMouse::predefinito);
    // Disabling the window took the focus from its control; without this, the activation
    // would give it to the first toolbar button, where Enter runs "Nuovo".
    if (evento->type() == QEvent::EnabledChange && isEnabled() && !focusWidget() && ultimoFuoco &&
        ultimoFuoco->isEnabled() && ultimoFuoco->isVisible())
        ultimoFuoco->setFocus(Qt::ActiveWindowFocusReason);
    // Form_Resize follows the state as well as the size: a window maximised at the size it had
    // gets no resize.
    if (evento->type() == QEvent::WindowStateChange && centrale) Form_Resize();
}

// Centres the tab control between the toolbar strip and the status bar when maximised.
void Form1::Form_Resize() {
    if (!isMaximized()) return;
    // The strip that the 640x480 build stretches at start-up spans the maximised window, which
    // a window manager maximises only after the window has appeared.
    if (profilo == Profilo::Quorvane1) Frame5->resize(centrale->width(), Frame5->height());
    const double alto = Frame5->y() + Frame5->height();
    // On a screen smaller than the layout the band is narrower than the tab control: it then
    // starts at the strip's lower edge and the window's left edge, so that it never covers the
    // toolbar and its buttons.
    const double top = std::max(
        alto, alto + (centrale->height() - alto - Picture4->height() - SSTab1->height()) / 2.0);
    const double left = std::max(0.0, (centrale->width() - SSTab1->width()) / 2.0);
    SSTab1->move(int(left + 0.5), int(top + 0.5));
}

bool Form1::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == centrale && evento->type() == QEvent::Resize) {
        const GeometriaForm1& g = geometriaForm1(profilo);
        const int h = Twips::aPixel(g.altezzaPicture4);
        Picture4->setGeometry(0, centrale->height() - h, centrale->width(), h);
        // Wide enough for the longest hint.
        Label5->resize(std::max(Twips::aPixel(g.label5.width), centrale->width() - 8),
                       Twips::aPixel(g.label5.height));
        Form_Resize();
    } else if (evento->type() == QEvent::MouseMove || evento->type() == QEvent::Enter) {
        const auto* e = static_cast<const QSinglePointEvent*>(evento);
        for (std::size_t i = 0; i < Command1.size(); ++i)
            if (oggetto == Command1[i]) {
                Label5->setText(QString::fromUtf8(suggerimenti[i]));
                // A button ignores a move with no mouse button held; passed on, the move
                // would reach the surface under the button and empty the hint again.
                return evento->type() == QEvent::MouseMove && e->buttons() == Qt::NoButton;
            }
        // Only the bare surfaces empty the hint: the window, the toolbar strip, the tabs and
        // the tab control's border, never what lies on them.
        auto* w = static_cast<QWidget*>(oggetto);
        if (superficiSenzaSuggerimento.contains(w) && !w->childAt(e->position().toPoint()))
            Label5->clear();
    }
    return QMainWindow::eventFilter(oggetto, evento);
}

// The surfaces whose mouse moves empty the hint; each tracks the mouse.
void Form1::svuotaSuggerimentoSu(QWidget* superficie) {
    superficie->setMouseTracking(true);
    superficie->installEventFilter(this);
    superficiSenzaSuggerimento.append(superficie);
}

void Form1::closeEvent(QCloseEvent* evento) {
    // While a secondary window holds the main window disabled its close button does not act,
    // whatever the window manager sends.
    if (!isEnabled() && erroreFatale == 0) {
        evento->ignore();
        return;
    }
    bool Cancel = false;
    if (!uscitaConfermata) Form_QueryUnload(Cancel);
    if (Cancel) {
        evento->ignore();
        return;
    }
    evento->accept();
    emit Form_Unload();
}
