#include "platform/BarraScorrimento.h"

#include <QCoreApplication>
#include <QStyleOptionFocusRect>
#include <QStyleOptionSlider>
#include <QStylePainter>
#include <QWheelEvent>

BarraScorrimento::BarraScorrimento(Qt::Orientation orientamento, QWidget* parent)
    : QScrollBar(orientamento, parent) {
    // The keys scroll it, so Tab and a click give it the focus.
    setFocusPolicy(Qt::StrongFocus);
}

// A style draws no focus on a scroll bar: without this frame a user who tabs to the bar would
// not see where the keys go.
void BarraScorrimento::paintEvent(QPaintEvent* evento) {
    QScrollBar::paintEvent(evento);
    if (!hasFocus()) return;
    QStyleOptionSlider barra;
    initStyleOption(&barra);
    QStyleOptionFocusRect fuoco;
    fuoco.initFrom(this);
    fuoco.rect =
        style()
            ->subControlRect(QStyle::CC_ScrollBar, &barra, QStyle::SC_ScrollBarSlider, this)
            .adjusted(1, 1, -1, -1);
    QStylePainter p(this);
    p.drawPrimitive(QStyle::PE_FrameFocusRect, fuoco);
}

void BarraScorrimento::prendiRotellaDa(QWidget* superficie) {
    superficie->installEventFilter(this);
}

bool BarraScorrimento::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() != QEvent::Wheel || oggetto == this)
        return QScrollBar::eventFilter(oggetto, evento);
    const auto* e = static_cast<const QWheelEvent*>(evento);
    QWheelEvent perBarra(mapFromGlobal(e->globalPosition()), e->globalPosition(), e->pixelDelta(),
                         e->angleDelta(), e->buttons(), e->modifiers(), e->phase(), e->inverted(),
                         e->source(), e->pointingDevice());
    QCoreApplication::sendEvent(this, &perBarra);
    evento->accept();
    return true;
}
