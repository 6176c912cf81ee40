// How long the port dialog takes to open ("Opzioni" > "Configurazione", through Form1, until it
// is shown) and a port to open and close again (what a transfer start and the dialog's "Ok" do),
// with COM1 to COM4 taken from the system's port list and with all four named by the
// QUORVANE_COMn variables; beside them, one listing of the system's ports and a plain Qt dialog
// of about the same controls. Run by hand: bin/bench_link_dialogo [openings, default 50]
#include "link/CollegamentoPeriferica.h"
#include "link/Configurazione.h"
#include "support/FinestraDiProva.h"
#include "support/PseudoTerminale.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSerialPortInfo>
#include <QTabWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

double mediana(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The median and the slowest of volte runs of azione, in ms.
void misura(const char* nome, int volte, const std::function<void()>& azione) {
    std::vector<double> ms;
    for (int i = 0; i < volte; ++i) {
        QElapsedTimer t;
        t.start();
        azione();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::printf("%-44s %5d %10.2f %10.2f\n", nome, volte, mediana(ms),
                *std::max_element(ms.begin(), ms.end()));
}

void variabili(const QString& percorso) {
    for (int n = 1; n <= 4; ++n) {
        const QByteArray nome = "QUORVANE_COM" + QByteArray::number(n);
        if (percorso.isEmpty())
            qunsetenv(nome.constData());
        else
            qputenv(nome.constData(), QFile::encodeName(percorso));
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int volte = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    PseudoTerminale linea;
    if (!linea.aperto()) {
        std::fprintf(stderr, "no pseudo-terminal\n");
        return 1;
    }
    FinestraDiProva prova;
    Form1& form = prova.avvia();
    CollegamentoPeriferica& collegamento = *form.collegamento;

    std::printf("%-44s %5s %10s %10s\n", "what", "n", "median_ms", "max_ms");
    misura("QSerialPortInfo::availablePorts()", volte,
           [] { (void)QSerialPortInfo::availablePorts(); });
    misura("a Qt dialog of tabs, radio and push buttons", volte, [] {
        QDialog d;
        auto* schede = new QTabWidget(&d);
        auto* pagina = new QWidget;
        schede->addTab(pagina, QStringLiteral("Comunicazione"));
        auto* riquadro = new QGroupBox(QStringLiteral("Porta"), pagina);
        for (int i = 0; i < 4; ++i)
            (new QRadioButton(QStringLiteral("COM") + QString::number(i + 1), riquadro))
                ->setToolTip(QStringLiteral("/dev/ttyS") + QString::number(i));
        new QPushButton(QStringLiteral("Ok"), &d);
        new QPushButton(QStringLiteral("Annulla"), &d);
        d.show();
        QApplication::processEvents();
    });
    for (const bool indicate : {false, true}) {
        variabili(indicate ? linea.percorso() : QString());
        const QString come =
            QString::fromLatin1(indicate ? "(QUORVANE_COMn set)" : "(ports listed)");
        misura(qPrintable(QStringLiteral("dialog opening ") + come), volte, [&] {
            form.mnuConfigurazione_Click();
            QApplication::processEvents();
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<Configurazione*>(w); d && d->isVisible()) d->close();
            QApplication::processEvents();
        });
        // COM1 is the pseudo-terminal only where the variable names it; otherwise the open may
        // fail, which costs the same listing.
        misura(qPrintable(QStringLiteral("port open and close ") + come), volte, [&] {
            collegamento.MSComm1.apri();
            collegamento.MSComm1.chiudi();
        });
    }
    variabili({});
    return 0;
}
