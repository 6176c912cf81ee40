// Form1: the menus "&File" and "&Visualizza" and the item "&Informazioni su...".
#include "mainwindow/Form1.h"
#include "mainwindow/Informazioni.h"

#include "platform/PuntatoreMouse.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>

namespace {

struct VoceFile {
    const char* nome;
    const char* testo;
    QKeySequence tasto;
    int pulsante;
};

} // namespace

void Form1::costruisciMenu() {
    QMenuBar* barra = menuBar();
    QMenu* mnuFile = barra->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    const VoceFile voci[] = {
        {"mnuNuovo", "&Nuovo", QKeySequence(Qt::CTRL | Qt::Key_N), 2},
        {"mnuApri", "&Apri...", QKeySequence(Qt::CTRL | Qt::Key_A), 3},
        {"mnuSalva", "&Salva", QKeySequence(Qt::CTRL | Qt::Key_S), 4},
        {"mnuSalvacome", "Salva &come...", QKeySequence(Qt::CTRL | Qt::Key_C), 5},
        {"mnuStampa", "S&tampa", QKeySequence(Qt::CTRL | Qt::Key_T), 7},
        {"mnuAnteprima", "Anteprima di stampa", QKeySequence(), 8},
        {nullptr, nullptr, QKeySequence(), -1},
        {"mnuEsci", "&Esci", QKeySequence(Qt::CTRL | Qt::Key_Q), 0},
    };
    for (const VoceFile& v : voci) {
        if (!v.nome) {
            mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuSeparatore"));
            continue;
        }
        QAction* a = mnuFile->addAction(QString::fromUtf8(v.testo));
        a->setObjectName(QString::fromUtf8(v.nome));
        a->setShortcut(v.tasto);
        a->setShortcutContext(Qt::WindowShortcut);
        const int pulsante = v.pulsante;
        // Each item presses its toolbar button, whose command runs at once, nested here.
        connect(a, &QAction::triggered, this,
                [this, pulsante] { Command1[std::size_t(pulsante)]->click(); });
    }

    QMenu* mnuVisualizza = barra->addMenu(QStringLiteral("&Visualizza"));
    mnuVisualizza->setObjectName(QStringLiteral("mnuVisualizza"));
    const std::array<QString, 3> schede = {QStringLiteral("Dati Utente"),
                                           QStringLiteral("Ingressi"), QStringLiteral("Uscite")};
    for (int i = 0; i < int(schede.size()); ++i) {
        QAction* a = mnuVisualizza->addAction(schede[std::size_t(i)]);
        a->setObjectName(QStringLiteral("mnuDati(%1)").arg(i));
        connect(a, &QAction::triggered, this, [this, i] { mnuDati_Click(i); });
    }

    // A top-level item without a submenu: a click or its access key opens the about box.
    // It opens as soon as the menu bar has ended its own handling, so that the item is not
    // left highlighted under the modal box.
    mnuInformazioni = barra->addAction(QStringLiteral("&Informazioni su..."));
    mnuInformazioni->setObjectName(QStringLiteral("mnuInformazioni"));
    connect(mnuInformazioni, &QAction::triggered, this, &Form1::mnuInformazioni_Click,
            Qt::QueuedConnection);
}

void Form1::mnuDati_Click(int Index) {
    if (!isEnabled()) return;
    SSTab1->setCurrentIndex(Index);
}

void Form1::mnuInformazioni_Click() {
    if (!isEnabled()) return;
    PuntatoreMouse::imposta(PuntatoreMouse::clessidra);
    {
        Informazioni informazioni(profilo, this);
        informazioni.Form_Load();
        informazioni.exec();
    }
    // This window's activation restores the pointer; not every window manager hands the
    // activation back when a dialog closes, and one that holds it already gets no new one.
    if (isActiveWindow())
        PuntatoreMouse::imposta(PuntatoreMouse::predefinito);
    else
        activateWindow();
}
