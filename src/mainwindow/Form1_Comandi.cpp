// Form1: the toolbar dispatcher, the save question, the file dialogs, the title and closing.
#include "mainwindow/Form1.h"

#include "platform/CasellaTesto.h"
#include "platform/MessageBox.h"
#include "platform/PosizioneFinestra.h"
#include "platform/PuntatoreMouse.h"

#include <QFileInfo>
#include <QFrame>
#include <QScrollBar>
#include <QTabWidget>
#include <QWidget>

namespace {
const QString titoloProgramma = QStringLiteral("Programmazione Quorvane SMS");
}

void Form1::impostaTitolo(bool conFile) {
    if (!conFile)
        setWindowTitle(titoloProgramma + QStringLiteral(" - ") + QStringLiteral(" [ Nuovo file ]"));
    else
        // "[*]" would be taken for the window's modified mark: doubled it shows as written.
        setWindowTitle(titoloProgramma + QStringLiteral(" - ") + QStringLiteral(" [ ") +
                       QFileInfo(nomeFile).fileName().replace(QStringLiteral("[*]"),
                                                              QStringLiteral("[*][*]")) +
                       QStringLiteral(" ] "));
}

// The user's answer, Risposta::no when nothing has changed and nothing was asked. After "Sì"
// the configuration has been through "Salva", which may have failed or been cancelled.
int Form1::domandaSalvataggio() {
    if (datiModificati == 0) return Risposta::no;
    const int risposta =
        servizi.messaggi->MsgBox(QStringLiteral("Salvare le modifiche apportate ?"),
                                 Stile::siNoAnnulla | Stile::critico, QStringLiteral("Avviso"));
    if (risposta == Risposta::si) Command1_Click(4);
    return risposta;
}

// Whether "Nuovo" or "Apri..." may replace the configuration. A "Sì" whose save failed or was
// cancelled ends the command as "Annulla" does: going on would lose the edits that the user
// has just asked to keep.
bool Form1::sostituzioneConsentita() {
    const int risposta = domandaSalvataggio();
    if (risposta == Risposta::annulla) return false;
    return risposta != Risposta::si || datiModificati != -1;
}

void Form1::preparaDialogo(bool salva) {
    CommDialog1.Flags |=
        FlagFile::confermaSovrascrittura | FlagFile::percorsoEsistente | FlagFile::fileEsistente;
    CommDialog1.InitDir = servizi.cartellaProgramma;
    CommDialog1.Filter = QStringLiteral("File di Programmazione (.prg)|*.prg");
    CommDialog1.FilterIndex = 1;
    CommDialog1.DefaultExt =
        salva && profilo == Profilo::Quorvane1 ? QStringLiteral("prg") : QString();
    const bool scelto =
        salva ? servizi.file->ShowSave(CommDialog1) : servizi.file->ShowOpen(CommDialog1);
    if (!scelto) throw ErroreAnnullato();
}

void Form1::Command1_Click(int Index) {
    // One error trap per command: any error ends the command silently, and what was done
    // before it stays done. A cancelled file dialog is the expected one.
    try {
        switch (Index) {
        case 0: // "Uscita"
            close();
            break;
        case 1: // "Programma"
            PuntatoreMouse::imposta(PuntatoreMouse::clessidra);
            Programma();
            break;
        case 2: // "Nuovo"
            if (!sostituzioneConsentita()) return;
            PuntatoreMouse::imposta(PuntatoreMouse::clessidra);
            Picture5->setEnabled(true);
            Picture3->setEnabled(true);
            VScroll1->setEnabled(true);
            Picture1->setEnabled(true);
            Cancella_Dati();
            // The first field's tab comes to the front, so that typing never goes into a
            // box the user cannot see.
            SSTab1->setCurrentIndex(0);
            Text5[0]->setFocus();
            fileNuovo = true;
            datiModificati = 0;
            impostaTitolo(false);
            PuntatoreMouse::imposta(PuntatoreMouse::predefinito);
            break;
        case 3: // "Apri..."
            if (!sostituzioneConsentita()) return;
            preparaDialogo(false);
            nomeFile = CommDialog1.FileName;
            PuntatoreMouse::imposta(PuntatoreMouse::clessidra);
            impostaTitolo(true);
            Carica_Dati(nomeFile);
            fileNuovo = false;
            datiModificati = 0;
            PuntatoreMouse::imposta(PuntatoreMouse::predefinito);
            break;
        case 4: // "Salva"
            if (datiModificati != -1) return;
            if (fileNuovo) {
                Command1_Click(5);
                return;
            }
            PuntatoreMouse::imposta(PuntatoreMouse::clessidra);
            if (Salva_Dati(nomeFile)) {
                fileNuovo = false;
                datiModificati = 0;
            }
            PuntatoreMouse::imposta(PuntatoreMouse::predefinito);
            break;
        case 5: { // "Salva come..."
            preparaDialogo(true);
            nomeFile = CommDialog1.FileName;
            PuntatoreMouse::imposta(PuntatoreMouse::clessidra);
            // A failed save leaves the configuration marked as changed: it was not saved.
            if (Salva_Dati(nomeFile)) datiModificati = 0;
            fileNuovo = false;
            impostaTitolo(true);
            PuntatoreMouse::imposta(PuntatoreMouse::predefinito);
            break;
        }
        case 6: // "Carica"
            PuntatoreMouse::imposta(PuntatoreMouse::clessidra);
            Leggi();
            break;
        case 7: // "Stampa"
            comandoStampa();
            break;
        case 8: // "Anteprima Stampa"
            comandoAnteprima();
            break;
        default:
            break;
        }
    } catch (...) {
    }
}

void Form1::Form_QueryUnload(bool& Cancel) {
    if (erroreFatale != 0) return;
    // Closed while minimised (the task bar's close, the end of the session): the questions are
    // asked over the window they are about, which comes back as it was.
    PosizioneFinestra::riportaSeRidotta(this);
    // Whatever became of a save asked for here, the exit question follows: the user may still
    // keep the window open.
    if (domandaSalvataggio() == Risposta::annulla) {
        Cancel = true;
        return;
    }
    if (servizi.messaggi->MsgBox(QStringLiteral("Si vuol terminare l'esecuzione del programma?"),
                                 Stile::siNo | Stile::domanda,
                                 QStringLiteral("Fine Programma")) != Risposta::si)
        Cancel = true;
}
