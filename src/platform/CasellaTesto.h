// Text box, single- or multi-line: maximum length, Windows-1252 text, key filter and focus hooks.
#pragma once

#include <QWidget>
#include <functional>
#include <string>

class QLineEdit;
class QPlainTextEdit;

class CasellaTesto : public QWidget {
    Q_OBJECT
public:
    enum class Tipo { Riga, Multiriga, MultirigaConScorrimento };

    explicit CasellaTesto(Tipo tipo = Tipo::Riga, QWidget* parent = nullptr);

    // The text as Windows-1252 bytes. Line breaks of the multi-line boxes are CR LF, as
    // programming files written elsewhere carry them.
    std::string testo() const;
    // A text longer than the maximum length keeps only its first characters.
    void impostaTesto(const std::string& testo);

    int maxLength() const { return lunghezzaMassima; }
    void setMaxLength(int lunghezza);

    // Sees the code of each typed character (Windows-1252; Backspace is 8) before it is
    // inserted and returns the code to insert, or 0 to drop it.
    std::function<int(int)> KeyPress;

    // The widget that takes focus and key events.
    QWidget* editore() const;

    bool eventFilter(QObject* oggetto, QEvent* evento) override;

signals:
    // Every change of the text, by the user or by code.
    void Change();
    void GotFocus();
    void LostFocus();

private:
    QString testoVisibile() const;
    void sostituisciVisibile(const QString& testo);
    int lunghezzaEsterna(const QString& visibile) const;
    int lunghezzaSelezione() const;
    void inserisci(const QString& testo);
    void incollaFiltrato(const QString& testo);
    bool tastoPremuto(class QKeyEvent* evento);
    int filtra(int codice) const;
    bool pieno() const;
    void digitaCodice(int risultato);
    void testoComposto(const class QInputMethodEvent* evento);
    void controllaCambio();
    void menuContestuale(const QPoint& posizione);

    QLineEdit* riga = nullptr;
    QPlainTextEdit* area = nullptr;
    int lunghezzaMassima = 32767;
    QString ultimoTesto;
    bool inRitaglio = false;
};
