#include "platform/SchedeTab.h"

#include "platform/Contrasto.h"

#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>

namespace {

// A raised edge: light on the top and left, dark on the right and bottom; open sides not drawn.
void bordoRilievo(QPainter& p, const QRect& r, const QPalette& colori, bool conFondo) {
    p.setPen(colori.color(QPalette::Light));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(colori.color(QPalette::Dark));
    p.drawLine(r.topRight(), r.bottomRight());
    if (conFondo) p.drawLine(r.bottomLeft(), r.bottomRight());
}

// A style's own tab shapes shade the palette's colours; these tabs take the colour as it is.
class BarraSchede : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        const QPalette colori(palette().color(QPalette::Window));
        for (int i = 0; i < count(); ++i) {
            QRect r = tabRect(i);
            const bool scelta = i == currentIndex();
            if (!scelta) r.adjust(0, 2, 0, 0);
            p.fillRect(r, palette().color(QPalette::Window));
            bordoRilievo(p, r.adjusted(0, 0, -1, scelta ? 0 : -1), colori, false);
            if (!scelta) {
                p.setPen(colori.color(QPalette::Light));
                p.drawLine(r.bottomLeft(), r.bottomRight());
            }
            QStyleOptionTab opzione;
            initStyleOption(&opzione, i);
            const QRect testo = style()->subElementRect(QStyle::SE_TabBarTabText, &opzione, this);
            p.setPen(palette().color(QPalette::WindowText));
            p.drawText(testo, Qt::AlignCenter | Qt::TextShowMnemonic, tabText(i));
            if (scelta && hasFocus()) {
                QStyleOptionFocusRect fuoco;
                fuoco.initFrom(this);
                fuoco.rect = testo.adjusted(-3, 0, 3, 0);
                p.drawPrimitive(QStyle::PE_FrameFocusRect, fuoco);
            }
        }
    }
};

} // namespace

SchedeTab::SchedeTab(QColor sfondo, QColor testo, QWidget* parent) : QTabWidget(parent) {
    setTabBar(new BarraSchede(this));
    QPalette p = palette();
    p.setColor(QPalette::Window, sfondo);
    setPalette(p);
    // The captions keep their colour where it reads on the tabs, as the gauge's digits do; on the
    // window's grey the dark red does not (2.8:1), so they are written in black there.
    p.setColor(QPalette::WindowText, Contrasto::coloreLeggibile(sfondo, testo, testo));
    tabBar()->setPalette(p);
}

// The body below the tabs, in the window colour, with its raised edge.
void SchedeTab::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect corpo(0, tabBar()->geometry().bottom() + 1, width(),
                      height() - tabBar()->geometry().bottom() - 1);
    p.fillRect(corpo, palette().color(QPalette::Window));
    bordoRilievo(p, corpo.adjusted(0, 0, -1, -1), QPalette(palette().color(QPalette::Window)),
                 true);
    // The chosen tab stands open on the body.
    const QRect scelta = tabBar()->tabRect(currentIndex()).translated(tabBar()->pos());
    p.setPen(palette().color(QPalette::Window));
    p.drawLine(scelta.left() + 1, corpo.top(), scelta.right() - 1, corpo.top());
}
