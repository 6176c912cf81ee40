// Placing secondary windows by their frames, keeping them with their owners; twips and the
// dialog font for their controls.
#pragma once

#include <QFont>
#include <QRect>
#include <functional>

class QWidget;

namespace PosizioneFinestra {

// Keeps finestra in front of proprietaria and out of the task bar, without making it a child
// of proprietaria, so that disabling the main window leaves finestra usable. The window manager
// minimises and restores the two together; while proprietaria is disabled, its activation (a
// click on it, Alt+Tab) is handed on to finestra, which keeps the keyboard.
void davantiA(QWidget* finestra, QWidget* proprietaria);

// When finestra or an owner it belongs to is minimised, brings them back as they were
// (maximised or normal) and activates finestra; false when none was minimised.
bool riportaSeRidotta(QWidget* finestra);
// The same, and finestra is activated in any case.
void riportaEAttiva(QWidget* finestra);

// Whether a window manager runs on the display: without one nobody maximises a window, and
// no window has a frame.
bool gestoreFinestre();

// Puts the frame of finestra (its outer geometry) where posto gives it for the frame's size:
// now, with the frame the window system knows (none before the window is shown), and once more
// when a window manager has framed the window, so that the frame lands at its place whatever
// the window manager adds around the inner area.
void poniCornice(QWidget* finestra, std::function<QPoint(const QSize& cornice)> posto);

// Centres the frame of a window whose inner size is the given twips on the screen of
// riferimento (the primary screen without one).
void centraSulloSchermo(QWidget* finestra, int larghezzaTwips, int altezzaTwips,
                        const QWidget* riferimento);

// Maximises finestra as it is shown; normale is its geometry when restored, the frame's top
// left corner and the inner size. Without a window manager the window is given the screen's
// available geometry instead, since nobody would maximise it.
void mostraMassimizzata(QWidget* finestra, const QPoint& corniceNormale, const QSize& interno);

// The outer size of finestra maximised: the screen's available geometry, which a window
// manager fills with the maximised frame (even before it has done so); without one, the size
// that mostraMassimizzata gave the window.
QSize esternoMassimizzato(const QWidget* finestra);

// A control's place and size, given in twips, in pixels.
QRect rettangoloTwips(int left, int top, int width, int height);

// The dialogs' font, MS Sans Serif of 8.25 points or the nearest sans-serif font.
QFont fontDialogo(bool grassetto = false);

} // namespace PosizioneFinestra
