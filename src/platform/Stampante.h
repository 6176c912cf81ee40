// The system's default printer as the report's printer: millimetres, points, one job at a time.
#pragma once

#include "platform/CodaCups.h"
#include "report/SuperficieReport.h"

#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QString>
#include <memory>

class QPrinter;

// The printer's own settings apply: the program chooses no printer, paper, orientation or
// number of copies. Positions are millimetres from the printable area's top-left corner; fonts
// are sized in points on the printer itself, and lines are measured in printer pixels.
class Stampante : public StampanteReport {
public:
    // Without a file name the default printer at the time of each job; with one, a PDF file.
    explicit Stampante(QString filePdf = {});
    // A file has no settings of its own: A4 portrait, with margins a printer would have.
    static QPageLayout paginaPdf();
    ~Stampante() override;

    bool inizia(int qualitaStampa) override;
    void nuovaPagina() override;
    bool fineDocumento() override;

    void dimensioneFont(double punti) override;
    void grassetto(bool attivo) override;
    void corsivo(bool attivo) override;
    void spessoreLinea(int pixel) override;
    void testo(double x, double y, const std::string& testo) override;
    void linea(double x1, double y1, double x2, double y2) override;
    double larghezzaTesto(const std::string& testo) override;
    double larghezzaScala() override;

private:
    double aPixel(double mm) const;
    void aggiornaFont();

    QString filePdf;
    CodaCups coda;
    std::unique_ptr<QPrinter> printer;
    QPainter painter;
    QFont carattere;
    int spessore = 1;
};
