// Where each surface puts the report's items, and in which font sizes.
#pragma once

#include "record/Profilo.h"
#include "report/VociReport.h"

#include <array>
#include <optional>
#include <span>

// Font sizes in points by role; the face is the surface's own (Courier New).
struct PuntiFont {
    double etichettaPagina; // regular
    double titolo;          // bold italic
    double corpo;           // regular, every other text
};

// The printer begins each page with an empty text; its size differs by page.
struct TestoVuoto {
    double x, y;
    std::array<double, 2> punti; // page 1, page 2
};

// Coordinates in the surface's unit (millimetres on the printer, twips on the pictures). Every
// text stands at its own x and y; the title's x is computed from the surface's width.
struct Impaginazione {
    PuntiFont punti;
    int spessoreLinea; // pixels
    double xEtichettaPagina;
    double xSinistra;   // every item of the left column, and where the rules begin
    double xFineRegola; // where the rules end
    double xCap;
    double xRisposta;
    std::array<double, numeroVociPagina1> yPagina1; // parallel to vociPagina1()
    std::array<double, numeroVociPagina2> yPagina2; // parallel to vociPagina2()
    std::optional<TestoVuoto> testoVuoto;

    std::span<const double> y(int pagina) const;
};

// The printed page, in millimetres from the printable area's top-left corner.
const Impaginazione& impaginazioneStampante();
// The preview's zoomed picture, in twips.
const Impaginazione& impaginazioneZoom(Profilo profilo);
// The preview's whole-page picture, in twips.
const Impaginazione& impaginazioneIntera(Profilo profilo);
