// The captions of a window as it is drawn: each caption's text colour and the colour that
// lies beneath it on the rendered window, so that a test can hold every caption to the
// contrast the program's texts keep.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

struct Didascalia {
    QString testo;
    QString controllo; // the class and object name of the control that draws it
    QColor inchiostro, fondo;
    double contrasto;
};

// Every shown caption of the window: labels, buttons, option buttons, frames' titles, tabs.
std::vector<Didascalia> didascalie(QWidget* finestra);

// Holds every shown caption of the window to the program's contrast, naming each that fails;
// a window without captions fails too (nothing would have been checked).
void verificaLeggibili(QWidget* finestra, const std::string& dove);

// A palette of a dark desktop scheme, as a desktop's dark mode gives the application.
QPalette paletteScura();
