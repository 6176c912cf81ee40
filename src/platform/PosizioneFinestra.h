// Placing the program's secondary windows: in front of the main window, and on the screen.
#pragma once

class QWidget;

namespace PosizioneFinestra {

// Keeps finestra in front of proprietaria and out of the task bar, without making it a child
// of proprietaria, so that disabling the main window leaves finestra usable.
void davantiA(QWidget* finestra, QWidget* proprietaria);

// Centres a window of the given outer size in twips on the screen of riferimento.
void centraSulloSchermo(QWidget* finestra, int larghezzaTwips, int altezzaTwips,
                        const QWidget* riferimento);

} // namespace PosizioneFinestra
