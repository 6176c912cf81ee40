// Placing secondary windows; twips and the dialog font for their controls.
#pragma once

#include <QFont>
#include <QRect>

class QWidget;

namespace PosizioneFinestra {

// Keeps finestra in front of proprietaria and out of the task bar, without making it a child
// of proprietaria, so that disabling the main window leaves finestra usable.
void davantiA(QWidget* finestra, QWidget* proprietaria);

// Centres a window of the given outer size in twips on the screen of riferimento.
void centraSulloSchermo(QWidget* finestra, int larghezzaTwips, int altezzaTwips,
                        const QWidget* riferimento);

// A control's place and size, given in twips, in pixels.
QRect rettangoloTwips(int left, int top, int width, int height);

// The dialogs' font, MS Sans Serif of 8.25 points or the nearest sans-serif font.
QFont fontDialogo(bool grassetto = false);

} // namespace PosizioneFinestra
