// What the report needs of a page to draw on: a printer's page or a preview picture.
#pragma once

#include <string>

// Coordinates are in the surface's own unit (millimetres on the printer, twips on the
// pictures), from the top-left corner of its drawing area. Texts are Windows-1252.
class SuperficieReport {
public:
    virtual ~SuperficieReport() = default;

    virtual void dimensioneFont(double punti) = 0;
    virtual void grassetto(bool attivo) = 0;
    virtual void corsivo(bool attivo) = 0;
    virtual void spessoreLinea(int pixel) = 0;
    // One line with its left edge at x and the top of its line at y; nothing is wrapped or
    // shortened, and what passes the edge is lost.
    virtual void testo(double x, double y, const std::string& testo) = 0;
    virtual void linea(double x1, double y1, double x2, double y2) = 0;
    // In the current font, measured on this surface.
    virtual double larghezzaTesto(const std::string& testo) = 0;
    virtual double larghezzaScala() = 0;
};

class StampanteReport : public SuperficieReport {
public:
    // False when there is no printer or it does not take the job.
    virtual bool inizia(int qualitaStampa) = 0;
    virtual void nuovaPagina() = 0;
    // Sends the job; false when the printer did not take it.
    virtual bool fineDocumento() = 0;
};
