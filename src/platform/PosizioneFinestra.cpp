// Placing secondary windows by their frames and keeping them with their owners, and twips and
// the dialog font for their controls.
#include "platform/PosizioneFinestra.h"

#include "platform/Twips.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

namespace PosizioneFinestra {

namespace {

// The frame a window manager last put around one of our windows, taken for the next window's
// until its own is known.
QMargins ultimaCornice;

// Where the inner area of the size given goes, for the frame cornice around it to stand where
// posto puts a frame of that size.
QPoint angoloInterno(const std::function<QPoint(const QSize&)>& posto, const QSize& interno,
                     const QMargins& cornice) {
    return posto(interno.grownBy(cornice)) + QPoint(cornice.left(), cornice.top());
}

// Keeps a window the transient of its owner once it has its native window, and hands the
// activation of the disabled owner on to it. A child of the window, so that it goes with it.
class Appartenenza : public QObject {
public:
    Appartenenza(QWidget* finestra_, QWidget* proprietaria_)
        : QObject(finestra_), finestra(finestra_), proprietaria(proprietaria_) {
        finestra->installEventFilter(this);
        proprietaria->installEventFilter(this);
        applica();
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (!finestra || !proprietaria) return false;
        if (oggetto == finestra &&
            (evento->type() == QEvent::WinIdChange || evento->type() == QEvent::Show))
            applica();
        else if (oggetto == proprietaria && evento->type() == QEvent::WindowActivate &&
                 !proprietaria->isEnabled() && finestra->isVisible() && finestra->isEnabled() &&
                 !finestra->isMinimized()) {
            // A box open over the window (a transfer's message) takes it in its place.
            QWidget* modale = QApplication::activeModalWidget();
            (modale && modale->isVisible() ? modale : finestra.data())->activateWindow();
        }
        return false;
    }

private:
    // The native window is made as the window is shown, after it has been placed: a window
    // placed before it exists has its frame put at the place.
    void applica() {
        QWindow* w = finestra->windowHandle();
        if (!w) return;
        proprietaria->winId();
        w->setTransientParent(proprietaria->windowHandle());
        // On X, Qt tells the window manager the owner of dialogs only, as it maps them, and
        // clears it for a window of the normal kind (the preview, which can be maximised); such
        // a window, and one given a new owner once it is shown, is told once it is mapped,
        // which the window manager follows as well.
        if (finestra->windowType() == Qt::Window || finestra->isVisible())
            QMetaObject::invokeMethod(this, &Appartenenza::proprietariaSuX, Qt::QueuedConnection);
    }

    void proprietariaSuX() {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (!finestra || !proprietaria || !finestra->windowHandle() || !x11 || !x11->connection())
            return;
        const auto id = xcb_window_t(finestra->winId());
        const auto owner = xcb_window_t(proprietaria->winId());
        xcb_change_property(x11->connection(), XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR,
                            XCB_ATOM_WINDOW, 32, 1, &owner);
        xcb_flush(x11->connection());
    }

    QPointer<QWidget> finestra;
    QPointer<QWidget> proprietaria;
};

// Puts the frame at its place once a window manager has framed the window; gone after that, or
// when the window is hidden first.
class CorniceAlSuoPosto : public QObject {
public:
    CorniceAlSuoPosto(QWidget* finestra_, std::function<QPoint(const QSize&)> posto_)
        : QObject(finestra_), finestra(finestra_), posto(std::move(posto_)) {
        finestra->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (oggetto != finestra) return false;
        switch (evento->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Paint:
        case QEvent::WindowActivate: {
            QWindow* w = finestra->windowHandle();
            if (!w || !finestra->isVisible()) break;
            // Only a window manager puts a frame around the window.
            const QMargins m = w->frameMargins();
            if (m.isNull()) break;
            ultimaCornice = m;
            if (!(finestra->windowState() &
                  (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))) {
                const QRect interno = finestra->geometry();
                const QPoint p = angoloInterno(posto, interno.size(), m);
                if (interno.topLeft() != p) finestra->setGeometry(QRect(p, interno.size()));
            }
            deleteLater();
            finestra->removeEventFilter(this);
            break;
        }
        case QEvent::Hide:
            finestra->removeEventFilter(this);
            deleteLater();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget* finestra;
    std::function<QPoint(const QSize&)> posto;
};

} // namespace

void davantiA(QWidget* finestra, QWidget* proprietaria) {
    if (proprietaria) new Appartenenza(finestra, proprietaria);
}

namespace {

QWidget* widgetDi(const QWindow* finestra) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() && w->windowHandle() == finestra) return w;
    return nullptr;
}

} // namespace

bool riportaSeRidotta(QWidget* finestra) {
    bool ridotta = false;
    // The window and the owners it belongs to, which the window manager minimised with it.
    for (QWidget* w = finestra; w;
         w = w->windowHandle() ? widgetDi(w->windowHandle()->transientParent()) : nullptr) {
        if (!w->isMinimized()) continue;
        ridotta = true;
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    }
    if (ridotta) finestra->activateWindow();
    return ridotta;
}

void riportaEAttiva(QWidget* finestra) {
    if (finestra && !riportaSeRidotta(finestra)) finestra->activateWindow();
}

bool gestoreFinestre() {
    // A Wayland compositor manages every window; the platforms without windows of their own
    // (offscreen, a frame buffer) have nobody to do it.
    if (QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))) return true;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return false;
    xcb_connection_t* c = x11->connection();
    // A window manager owns the selection WM_Sn of the screen it manages (ICCCM 2.8).
    const int schermi = xcb_setup_roots_length(xcb_get_setup(c));
    for (int n = 0; n < schermi; ++n) {
        const QByteArray nome = "WM_S" + QByteArray::number(n);
        xcb_intern_atom_reply_t* atomo = xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 1, uint16_t(nome.size()), nome.constData()), nullptr);
        if (!atomo) continue;
        const xcb_atom_t a = atomo->atom;
        free(atomo);
        if (a == XCB_ATOM_NONE) continue;
        xcb_get_selection_owner_reply_t* proprietario =
            xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, a), nullptr);
        if (!proprietario) continue;
        const bool c_e = proprietario->owner != XCB_WINDOW_NONE;
        free(proprietario);
        if (c_e) return true;
    }
    return false;
}

void poniCornice(QWidget* finestra, std::function<QPoint(const QSize&)> posto) {
    QWindow* w = finestra->windowHandle();
    const QMargins m = w ? w->frameMargins() : QMargins();
    if (!m.isNull() && finestra->isVisible()) {
        // Framed already: the inner area goes inside the frame at its place.
        finestra->setGeometry(QRect(angoloInterno(posto, finestra->size(), m), finestra->size()));
        return;
    }
    // Not framed yet: as the last frame a window manager put around one of our windows, or as
    // no frame at all.
    const bool senzaCornice = finestra->windowFlags() & Qt::FramelessWindowHint;
    const QMargins stima = senzaCornice ? QMargins() : ultimaCornice;
    if (w) // made already: the place is the inner area's
        finestra->move(angoloInterno(posto, finestra->size(), stima));
    else // placed before it is made, the window's frame goes at the place
        finestra->move(posto(finestra->size().grownBy(stima)));
    if (!senzaCornice) new CorniceAlSuoPosto(finestra, std::move(posto));
}

void centraSulloSchermo(QWidget* finestra, int larghezzaTwips, int altezzaTwips,
                        const QWidget* riferimento) {
    QScreen* schermo = riferimento ? riferimento->screen() : QGuiApplication::primaryScreen();
    if (!schermo) return;
    const QRect s = schermo->geometry();
    const QSize interno(Twips::aPixel(larghezzaTwips), Twips::aPixel(altezzaTwips));
    finestra->resize(interno);
    poniCornice(finestra, [s](const QSize& cornice) {
        return QPoint(s.x() + (s.width() - cornice.width()) / 2,
                      s.y() + (s.height() - cornice.height()) / 2);
    });
}

void mostraMassimizzata(QWidget* finestra, const QPoint& corniceNormale, const QSize& interno) {
    if (gestoreFinestre()) {
        finestra->resize(interno);
        poniCornice(finestra, [corniceNormale](const QSize&) { return corniceNormale; });
    } else if (QScreen* schermo = finestra->screen()) {
        finestra->setGeometry(schermo->availableGeometry());
    }
    finestra->setWindowState(finestra->windowState() | Qt::WindowMaximized);
    finestra->show();
}

QSize esternoMassimizzato(const QWidget* finestra) {
    // Without a window manager the window has that size already.
    QScreen* schermo = finestra->screen();
    if (!gestoreFinestre() || !schermo) return finestra->frameGeometry().size();
    return schermo->availableGeometry().size();
}

QRect rettangoloTwips(int left, int top, int width, int height) {
    return {Twips::aPixel(left), Twips::aPixel(top), Twips::aPixel(width), Twips::aPixel(height)};
}

QFont fontDialogo(bool grassetto) {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(8.25);
    f.setBold(grassetto);
    return f;
}

} // namespace PosizioneFinestra
