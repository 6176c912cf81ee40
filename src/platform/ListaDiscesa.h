// Drop-down list whose text is always one of its items; notifies when it receives the focus.
#pragma once

#include <QComboBox>
#include <string>

class ListaDiscesa : public QComboBox {
    Q_OBJECT
public:
    explicit ListaDiscesa(QWidget* parent = nullptr);

    void aggiungi(const std::string& voce);
    std::string testo() const;
    // Selects the item equal to the text; false, and nothing changes, when there is none.
    bool selezionaTesto(const std::string& testo);

signals:
    void GotFocus();

protected:
    void focusInEvent(QFocusEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    // The Escape that closed the open list, known by its time.
    bool chiusaDaEscape = false;
    quint64 tempoEscape = 0;
};
