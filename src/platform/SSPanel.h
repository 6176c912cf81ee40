// Panel used as a gauge: a bar filled from the left in its fill colour, with the percentage
// written on it in the fore colour when asked, wherever that colour can be read on the fill or
// the back colour beneath; elsewhere the text takes the other of the two. Colours are
// &H00BBGGRR&.
#pragma once

#include <QWidget>
#include <cstdint>

class SSPanel : public QWidget {
    Q_OBJECT
public:
    explicit SSPanel(QWidget* parent = nullptr);

    std::uint32_t coloreRiempimento() const { return riempimento; }
    void impostaColoreRiempimento(std::uint32_t colore);
    // 0 to 100; values outside are taken as the nearest end.
    int percentuale() const { return percento; }
    void impostaPercentuale(int valore);
    bool mostraPercentuale() const { return mostra; }
    void impostaMostraPercentuale(bool acceso);
    std::uint32_t coloreTesto() const { return testo; }
    void impostaColoreTesto(std::uint32_t colore);
    std::uint32_t coloreSfondo() const { return sfondo; }
    void impostaColoreSfondo(std::uint32_t colore);

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    std::uint32_t riempimento = 0xFF0000; // blue
    int percento = 0;
    bool mostra = false;
    std::uint32_t testo = 0x000000;
    std::uint32_t sfondo = 0xFFFFFF;
};
