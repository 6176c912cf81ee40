// Scroll bar that shows when it has the keyboard (a focus frame round its thumb) and that the
// wheel over the view it scrolls turns as well.
#pragma once

#include <QScrollBar>

class BarraScorrimento : public QScrollBar {
    Q_OBJECT
public:
    explicit BarraScorrimento(Qt::Orientation orientamento, QWidget* parent = nullptr);

    // The wheel over superficie (and over its children, to which the wheel goes first when
    // they are given too) turns the bar, as it would over the bar itself.
    void prendiRotellaDa(QWidget* superficie);

protected:
    void paintEvent(QPaintEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
};
