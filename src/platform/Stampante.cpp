// The default printer for the report, through a painter in printer pixels.
#include "platform/Stampante.h"

#include "platform/Cp1252.h"

#include <QFontMetricsF>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

constexpr double mmPerPollice = 25.4;

// Print quality codes: -1 draft, -2 low, -3 medium, -4 high; a positive value is in dpi.
int risoluzione(int qualita) {
    switch (qualita) {
    case -1:
        return 150;
    case -2:
        return 200;
    case -3:
        return 300;
    case -4:
        return 600;
    default:
        return qualita > 0 ? qualita : 300;
    }
}

} // namespace

Stampante::Stampante(QString filePdf_) : filePdf(std::move(filePdf_)) {}

QPageLayout Stampante::paginaPdf() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter);
}

Stampante::~Stampante() {
    if (painter.isActive()) painter.end();
}

bool Stampante::inizia(int qualitaStampa) {
    if (painter.isActive()) painter.end();
    if (filePdf.isEmpty()) {
        // Qt's printer look-ups wait for the spooler without end: it must have answered first.
        if (!coda.collega()) return false;
        const QPrinterInfo predefinita = QPrinterInfo::defaultPrinter();
        if (predefinita.isNull() || !coda.prepara(predefinita.printerName())) return false;
        printer = std::make_unique<QPrinter>(predefinita, QPrinter::HighResolution);
    } else {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(filePdf);
        printer->setPageLayout(paginaPdf());
    }
    printer->setResolution(risoluzione(qualitaStampa));
    printer->setDocName(QStringLiteral("Report di programmazione"));
    if (!painter.begin(printer.get())) return false;
    carattere = QFont(QStringLiteral("Courier New"));
    carattere.setStyleHint(QFont::TypeWriter);
    carattere.setPointSizeF(6);
    carattere.setItalic(false);
    aggiornaFont();
    spessore = 1;
    return true;
}

void Stampante::nuovaPagina() {
    printer->newPage();
}

// Qt's end of a document on a spooled printer succeeds whatever the spooler answered.
bool Stampante::fineDocumento() {
    if (filePdf.isEmpty()) coda.primaDellaConsegna();
    if (!painter.end()) return false;
    return !filePdf.isEmpty() || coda.lavoroCreato();
}

double Stampante::aPixel(double mm) const {
    return mm * printer->resolution() / mmPerPollice;
}

// The painter is not scaled to millimetres: that would scale the fonts and the pen as well.
void Stampante::aggiornaFont() {
    painter.setFont(carattere);
}

void Stampante::dimensioneFont(double punti) {
    carattere.setPointSizeF(punti);
    aggiornaFont();
}

void Stampante::grassetto(bool attivo) {
    carattere.setBold(attivo);
    aggiornaFont();
}

void Stampante::corsivo(bool attivo) {
    carattere.setItalic(attivo);
    aggiornaFont();
}

void Stampante::spessoreLinea(int pixel) {
    spessore = pixel;
}

void Stampante::testo(double x, double y, const std::string& t) {
    if (t.empty()) return;
    const QFontMetricsF m(carattere, printer.get());
    painter.drawText(QPointF(aPixel(x), aPixel(y) + m.ascent()), Cp1252::aQString(t));
}

void Stampante::linea(double x1, double y1, double x2, double y2) {
    painter.setPen(QPen(Qt::black, spessore));
    painter.drawLine(QPointF(aPixel(x1), aPixel(y1)), QPointF(aPixel(x2), aPixel(y2)));
}

double Stampante::larghezzaTesto(const std::string& t) {
    const QFontMetricsF m(carattere, printer.get());
    return m.horizontalAdvance(Cp1252::aQString(t)) * mmPerPollice / printer->resolution();
}

double Stampante::larghezzaScala() {
    return printer->width() * mmPerPollice / printer->resolution();
}
