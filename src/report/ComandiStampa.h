// The main window's report windows: at most one printing window and one preview at a time.
#pragma once

#include "record/Profilo.h"
#include "report/DatiStampa.h"

#include <QObject>
#include <QPointer>
#include <functional>

class Anteprima;
class FinestraMessaggi;
class QWidget;
class statoStampa;

class ComandiStampa : public QObject {
    Q_OBJECT
public:
    // stampaDati prints datiStampa and tells whether the printer took it; finestraPrincipale
    // is also the parent of this object.
    ComandiStampa(Profilo profilo, const DatiStampa& datiStampa, std::function<bool()> stampaDati,
                  FinestraMessaggi* messaggi, QWidget* finestraPrincipale);
    ~ComandiStampa() override;

    // Loads the printing window unless it is loaded already, and shows it. Modal: returns once
    // it has printed and gone.
    void mostraStatoStampa(bool modale);
    // Loads and shows the preview, not modal.
    void apriAnteprima();

    statoStampa* finestraStampa() const;
    Anteprima* anteprima() const;

protected:
    // Keeps the main window from closing while the preview holds it disabled.
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void stampaNonRiuscita();

    Profilo profilo;
    const DatiStampa& datiStampa;
    std::function<bool()> stampaDati;
    FinestraMessaggi* messaggi;
    QWidget* finestraPrincipale;
    QPointer<statoStampa> stato;
    QPointer<Anteprima> finestraAnteprima;
};
