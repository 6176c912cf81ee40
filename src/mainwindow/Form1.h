// The main window: the configuration's controls, the toolbar dispatch and start-up.
#pragma once

#include "link/InterfacceTrasferimento.h"
#include "platform/FinestraFile.h"
#include "record/DatiProgrammazione.h"
#include "record/Profilo.h"
#include "record/RecordIndirizzo.h"
#include "report/DatiStampa.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <string>

class CasellaTesto;
class QAction;
class FinestraMessaggi;
class ListaDiscesa;
class PulsanteOpzione;
class QFrame;
class QKeyEvent;
class RichiestaSessione;
class QLabel;
class QPushButton;
class QScrollBar;
class QTabWidget;
class QWidget;
class CollegamentoPeriferica;
class ComandiStampa;
class StampanteReport;

// Everything the main window does outside itself goes through these.
struct ServiziForm1 {
    FinestraMessaggi* messaggi = nullptr;
    FinestraFile* file = nullptr;
    QString cartellaProgramma;            // where Quorvane.ini lies; dialogs start here
    StampanteReport* stampante = nullptr; // the report's printer; without one printing fails
};

class Form1 : public QMainWindow {
    Q_OBJECT
public:
    Form1(Profilo profilo, ServiziForm1 servizi, QWidget* parent = nullptr);
    ~Form1() override;

    // Start-up: reads Quorvane.ini and presses "Nuovo", or ends with the fatal message.
    void Form_Load();
    // The toolbar's one dispatcher; also pressed from code, which runs the command at once.
    void Command1_Click(int Index);

    // The configuration as the controls hold it, and back.
    DatiProgrammazione configurazione() const;
    void Cancella_Dati();
    void Carica_Dati(const QString& filename_);
    // False when the file could not be written; the previous file is then intact.
    bool Salva_Dati(const QString& filename_);

    // Device link (Form1_Periferica.cpp).
    // Start-up's part: the device image dimensioned, the serial port set to COM1.
    void avvioCollegamento();
    void Programma();
    void Leggi();
    void mnuConfigurazione_Click();

    // Menus (Form1_Menu.cpp).
    void mnuDati_Click(int Index);
    void mnuInformazioni_Click();
    // After a read that reached its end: the device's records back into the controls.
    void AggiornaCampi(const DatiPeriferica& datiPeriferica);

    // Report (Form1_Stampa.cpp).
    void SpoolDati();
    // Prints datiStampa; false when the printer did not take the job.
    bool StampaDati();
    void comandoStampa();
    void comandoAnteprima();

    // The desktop session is ending (Form1_Sessione.cpp).
    void Form_FineSessione(RichiestaSessione& sessione);

    Profilo profilo;
    ServiziForm1 servizi;

    // The program's state, under the names its procedures use.
    int erroreFatale = 0;
    int numeroRecord = 0;
    TabellaIndirizzi tabellaIndirizzi;
    int datiModificati = 0;
    bool fileNuovo = false;
    QString nomeFile;
    DatiStampa datiStampa{};

    // Controls, indexed as the procedures index them.
    std::array<CasellaTesto*, 8> Text1{};
    std::array<CasellaTesto*, 8> Text2{};
    std::array<CasellaTesto*, numeroNumeri> Text3{};
    std::array<CasellaTesto*, 7> Text4{};
    std::array<CasellaTesto*, 7> Text5{};
    CasellaTesto* Text6 = nullptr;
    CasellaTesto* Text7 = nullptr;
    CasellaTesto* Text8 = nullptr;
    ListaDiscesa* Combo1 = nullptr;
    std::array<PulsanteOpzione*, numeroNumeri> Option1{};
    std::array<PulsanteOpzione*, numeroNumeri> Option2{};
    std::array<PulsanteOpzione*, numeroNumeri> Option3{};
    std::array<PulsanteOpzione*, numeroNumeri> Option4{};
    std::array<QPushButton*, 9> Command1{};
    QTabWidget* SSTab1 = nullptr;
    QWidget* Picture1 = nullptr;
    QWidget* Picture2 = nullptr;
    QWidget* Picture3 = nullptr;
    QWidget* Picture4 = nullptr;
    QWidget* Picture5 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QFrame* Frame5 = nullptr;
    QLabel* Label5 = nullptr;
    // The last item of the menu bar; the "&Opzioni" menu made at start-up goes before it.
    QAction* mnuInformazioni = nullptr;

    // Owned by the window as its children; made by Form1_Periferica.cpp and Form1_Stampa.cpp.
    CollegamentoPeriferica* collegamento = nullptr;
    ComandiStampa* stampa = nullptr;

signals:
    // The window has closed: the program ends.
    void Form_Unload();

protected:
    void closeEvent(QCloseEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    bool focusNextPrevChild(bool avanti) override;

private:
    // Form1_Layout.cpp
    void costruisciFinestra();
    void costruisciMenu();
    QWidget* costruisciDatiUtente();
    QWidget* costruisciIngressi();
    QWidget* costruisciUscite();
    void costruisciBarraComandi(QWidget* centrale);
    void svuotaSuggerimentoSu(QWidget* superficie);
    void collegaCampi();
    void Form_Resize();
    void VScroll1_Change(int valore);
    void SSTab1_Click(int scheda);

    // Form1_Fuoco.cpp
    void ordinaFuoco();
    void mostraNelRiquadro(QWidget* campo);

    // Form1_Sessione.cpp
    void collegaSessione();

    // Form1_Comandi.cpp
    int domandaSalvataggio();
    bool sostituzioneConsentita();
    void impostaTitolo(bool conFile);
    void preparaDialogo(bool salva);
    void Form_QueryUnload(bool& Cancel);

    // Form1_Campi.cpp
    void impostaTipo(int k, TipoNumero tipo);
    void Text8_LostFocus();
    void segnaModificato() {
        datiModificati = -1;
        uscitaConfermata = false;
    }

    CommonDialog CommDialog1;
    QWidget* centrale = nullptr;
    QList<QWidget*> superficiSenzaSuggerimento;
    // The control that last had the focus, given it back when the window is enabled again.
    QPointer<QWidget> ultimoFuoco;
    QMetaObject::Connection seguiFuoco;
    // The Tab chain, in screen order.
    QList<QWidget*> catenaFuoco;
    // The user let the window close as the desktop session ends.
    bool uscitaConfermata = false;
};
