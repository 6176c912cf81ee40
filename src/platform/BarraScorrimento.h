// Scroll bar that shows when it has the keyboard: a focus frame round its thumb.
#pragma once

#include <QScrollBar>

class BarraScorrimento : public QScrollBar {
    Q_OBJECT
public:
    explicit BarraScorrimento(Qt::Orientation orientamento, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* evento) override;
};
