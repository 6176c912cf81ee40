// Tab control whose body and tabs are filled with its window colour exactly, with raised edges.
#pragma once

#include <QColor>
#include <QTabWidget>

class SchedeTab : public QTabWidget {
    Q_OBJECT
public:
    // sfondo fills the body and the tabs; testo writes the tabs' captions where it can be read on
    // sfondo, else black or white.
    SchedeTab(QColor sfondo, QColor testo, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* evento) override;
};
