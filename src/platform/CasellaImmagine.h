// Picture box: a persistent image drawn in twips, a picture of its own, mouse notifications.
#pragma once

#include "report/SuperficieReport.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>

// What is drawn stays in the box's image until Cls: covering, uncovering or moving the box
// draws nothing again. Positions are twips from the top-left corner inside the border.
class CasellaImmagine : public QWidget, public SuperficieReport {
    Q_OBJECT
public:
    explicit CasellaImmagine(QWidget* parent = nullptr);

    void impostaBordo(bool singolo);
    void impostaColori(const QColor& sfondo, const QColor& primoPiano);
    const QColor& sfondo() const { return coloreSfondo; }
    const QColor& primoPiano() const { return colorePrimoPiano; }
    // The box's own picture, under every drawing; with the size taken from it when asked.
    void impostaFigura(const QImage& figura, bool prendiDimensione = false);
    const QImage& figura() const { return figuraPropria; }
    // The face is set once; the drawing changes only size, bold and italic.
    void impostaFont(const QString& faccia, double punti);
    const QFont& fontDisegno() const { return carattere; }
    int larghezzaLinea() const { return spessore; }

    // Erases the drawing and puts the drawing position back at the top-left corner.
    void Cls();
    double CurrentX = 0;
    double CurrentY = 0;
    // At the drawing position, which then moves to the start of the next line.
    void Print(const std::string& testo);
    const QImage& immagine() const { return disegno; }

    void dimensioneFont(double punti) override;
    void grassetto(bool attivo) override;
    void corsivo(bool attivo) override;
    void spessoreLinea(int pixel) override;
    void testo(double x, double y, const std::string& testo) override;
    void linea(double x1, double y1, double x2, double y2) override;
    double larghezzaTesto(const std::string& testo) override;
    double larghezzaScala() override;

signals:
    // A left button pressed and released over the box.
    void Click();
    // Button: 1 left, 2 right, 4 middle; Shift: 1 Shift, 2 Ctrl, 4 Alt; X and Y in twips.
    void MouseDown(int Button, int Shift, double X, double Y);
    void MouseUp(int Button, int Shift, double X, double Y);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    QRect areaDisegno() const;
    void preparaDisegno(const QSize& dimensione);
    // A hidden box gets its resize event only when shown, so drawing checks the size itself.
    void seguiDimensione();

    bool bordo = false;
    QColor coloreSfondo = Qt::white;
    QColor colorePrimoPiano = Qt::black;
    QImage figuraPropria;
    QImage disegno;
    QSize dimensioneDisegno; // the drawing area the image was made for, in logical pixels
    QFont carattere;
    int spessore = 1;
    bool premutoSinistro = false;
};
