// The printer's own drawing, read back from a PDF: two pages, the texts in order, millimetres
// from the printable area's corner, the title centred on it.
#include "platform/Stampante.h"
#include "report/DisegnoReport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// PDF points per millimetre, at 72 points and 25.4 mm to the inch: 10 mm is about 28.35 points.
constexpr double ptPerMm = 72.0 / 25.4;

// A word as pdftotext reports it: its box in points, measured from the top left of the page, and
// its page counted from 1.
struct Parola {
    double xMin, yMin, xMax;
    int pagina;
    QString testo;
};

QString esegui(const QString& programma, const QStringList& argomenti) {
    QProcess p;
    p.start(programma, argomenti);
    // A program that is not installed, takes over 30 seconds or ends with an error gives an empty
    // text, which then fails the checks on what was read.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

std::vector<Parola> parole(const QString& pdf) {
    const QString xhtml =
        esegui(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    std::vector<Parola> risultato;
    int pagina = 0;
    // Matches either the start of a page, which captures nothing, or a word with its box. yMax is
    // matched but not captured, so the word itself is group 4.
    static const QRegularExpression riga(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re"));
    for (auto it = riga.globalMatch(xhtml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            // A page tag comes before the words of its page, so the count is right for each word
            // that follows.
            ++pagina;
            continue;
        }
        risultato.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(),
                             m.captured(3).toDouble(), pagina, m.captured(4)});
    }
    return risultato;
}

// Finds the first word equal to testo in full, colon included. The pointer goes into ps and holds
// only while that vector lives unchanged; null when there is no such word.
const Parola* trova(const std::vector<Parola>& ps, int pagina, const QString& testo) {
    for (const Parola& p : ps)
        if (p.pagina == pagina && p.testo == testo) return &p;
    return nullptr;
}

} // namespace

TEST(StampantePdf, PrintsTheReportInMillimetresFromThePrintableCorner) {
    QTemporaryDir cartella;
    const QString pdf = cartella.filePath(QStringLiteral("report.pdf"));
    DatiProgrammazione d;
    d.cognomeNome = "Rossi Mario";
    d.localita = "Torino";
    d.cap = "10100";
    d.codiceAttivazione[0] = "ON1234";
    d.messaggioAttivazione[0] = "ATTIVA";
    d.codiceInterrogazione = "STATO1";
    Stampante stampante(pdf);
    ASSERT_TRUE(StampaReport(stampante, SpoolDati(d, 45)));

    const QString info = esegui(QStringLiteral("pdfinfo"), {pdf});
    // The line end after the 2 keeps a count such as 20 from matching.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))))
        << info.toStdString();

    const std::vector<Parola> ps = parole(pdf);
    ASSERT_FALSE(ps.empty()) << "pdftotext read nothing";
    // Where the printable area begins, on the page a file is given.
    const QRectF area = Stampante::paginaPdf().paintRect(QPageLayout::Millimeter);
    // The report counts its millimetres from the corner of the printable area and pdftotext from
    // that of the sheet, so the margin is added before changing to points.
    const auto xPt = [&](double mm) { return (area.left() + mm) * ptPerMm; };
    const auto yPt = [&](double mm) { return (area.top() + mm) * ptPerMm; };

    const Parola* cognome = trova(ps, 1, QStringLiteral("Cognome"));
    const Parola* localita = trova(ps, 1, QString::fromUtf8("Località:"));
    const Parola* cap = trova(ps, 1, QStringLiteral("CAP:"));
    const Parola* risposta = trova(ps, 2, QStringLiteral("Risposta:"));
    const Parola* stato = trova(ps, 2, QStringLiteral("STATO1"));
    ASSERT_TRUE(cognome && localita && cap && risposta && stato);
    EXPECT_NEAR(cognome->xMin, xPt(10), 0.5);
    EXPECT_NEAR(cap->xMin, xPt(150), 0.5);
    EXPECT_NEAR(risposta->xMin, xPt(110), 0.5);
    // Both belong to one printed line, so their tops must agree exactly, with no tolerance.
    EXPECT_DOUBLE_EQ(cap->yMin, localita->yMin);
    // The top of each text's line at its y.
    EXPECT_NEAR(cognome->yMin, yPt(38), 1.5 * ptPerMm);
    EXPECT_NEAR(stato->yMin, yPt(229), 1.5 * ptPerMm);

    // The title from its first dash to its last, centred on the printable width.
    double sinistra = 1e9, destra = 0;
    for (const Parola& p : ps)
        if (p.pagina == 1 && std::abs(p.yMin - yPt(20)) < 3 * ptPerMm) {
            sinistra = std::min(sinistra, p.xMin);
            destra = std::max(destra, p.xMax);
        }
    EXPECT_NEAR((sinistra + destra) / 2, xPt(area.width() / 2), 1.0);

    // Page 1 ends with Ingresso 3; page 2 begins with Ingresso 4.
    EXPECT_TRUE(trova(ps, 1, QStringLiteral("Pag.1")));
    EXPECT_TRUE(trova(ps, 2, QStringLiteral("Pag.2")));
    // Each text is also looked for on the other page, so one drawn on both would be noticed.
    EXPECT_FALSE(trova(ps, 1, QStringLiteral("STATO1")));
    EXPECT_FALSE(trova(ps, 2, QStringLiteral("Rossi")));
}
