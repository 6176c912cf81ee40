/*
 * Measures how well a window's captions stand out from what is really drawn behind them.
 * didascalie renders the window once, then takes each caption's ink from the palette or style and
 * its ground from the pixels of that one image. verificaLeggibili turns the resulting list into
 * test expectations. paletteScura is independent of both and supplies colours to run such a check
 * under.
 */
#include "support/LeggibilitaDidascalie.h"

#include "platform/Contrasto.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QTabBar>
#include <gtest/gtest.h>

namespace {

// Disabled is tested first, so a disabled control counts as disabled even in the active window.
QPalette::ColorGroup gruppo(const QWidget* w) {
    if (!w->isEnabled()) return QPalette::Disabled;
    return w->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
}

// The colour most of the rectangle's pixels have: what the caption is written on.
QColor coloreDominante(const QImage& img, const QRect& zona) {
    QHash<QRgb, int> conteggi;
    // Clipping to the image keeps pixel() within bounds. If nothing remains, the loops don't run
    // and the result is black.
    const QRect r = zona & img.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++conteggi[img.pixel(x, y)];
    QRgb migliore = 0;
    // Starting below zero lets the first colour win. On a tie the colour the hash yields first
    // stays, as only a larger count replaces it.
    int quanti = -1;
    for (auto i = conteggi.cbegin(); i != conteggi.cend(); ++i)
        if (i.value() > quanti) {
            migliore = i.key();
            quanti = i.value();
        }
    return QColor(migliore);
}

} // namespace

std::vector<Didascalia> didascalie(QWidget* finestra) {
    const QImage img = finestra->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Widget geometry is in logical pixels but the image is in device pixels. At a ratio of 1.5, a
    // left edge of 10 and a width of 20 become 15 and 30.
    const qreal r = img.devicePixelRatio();
    std::vector<Didascalia> v;
    // zona in the control's own coordinates, in logical pixels; a control scrolled out of its
    // viewport shows only what the viewport lets through.
    const auto aggiungi = [&](QWidget* w, const QString& testo, const QColor& inchiostro,
                              const QRect& area) {
        // A hidden widget has an empty visible region, so a window must be shown before its
        // captions are collected.
        const QRect zona = area & w->visibleRegion().boundingRect();
        if (testo.trimmed().isEmpty() || zona.isEmpty()) return;
        const QRect inFinestra(w->mapTo(finestra, zona.topLeft()), zona.size());
        const QRect pixel(QPoint(qRound(inFinestra.left() * r), qRound(inFinestra.top() * r)),
                          QSize(qRound(inFinestra.width() * r), qRound(inFinestra.height() * r)));
        const QColor fondo = coloreDominante(img, pixel);
        v.push_back(
            {testo,
             QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName(),
             inchiostro, fondo, Contrasto::rapporto(inchiostro, fondo)});
    };
    for (QWidget* w : finestra->findChildren<QWidget*>()) {
        // Skips controls on hidden pages, and child dialogs with their contents, which are windows
        // of their own and not part of this image.
        if (!w->isVisibleTo(finestra) || w->window() != finestra) continue;
        const QPalette& p = w->palette();
        if (auto* l = qobject_cast<QLabel*>(w)) {
            aggiungi(l, l->text(), p.color(gruppo(l), l->foregroundRole()), l->contentsRect());
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            // The inset of 4 keeps the button's border out of the colour count.
            aggiungi(b, b->text(), p.color(gruppo(b), QPalette::ButtonText),
                     b->rect().adjusted(4, 4, -4, -4));
        } else if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w)) {
            auto* b = static_cast<QAbstractButton*>(w);
            QStyleOptionButton o;
            o.initFrom(b);
            o.text = b->text();
            // The style gives the rectangle beside the indicator, so the box or circle is not
            // counted as ground.
            const auto elemento = qobject_cast<QRadioButton*>(w) ? QStyle::SE_RadioButtonContents
                                                                 : QStyle::SE_CheckBoxContents;
            aggiungi(b, b->text(), p.color(gruppo(b), QPalette::WindowText),
                     b->style()->subElementRect(elemento, &o, b));
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            QStyleOptionGroupBox o;
            o.initFrom(g);
            o.text = g->title();
            // The style works out the title's rectangle from this option, so text, alignment and
            // subcontrols must be set before subControlRect is called.
            o.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            o.textAlignment = g->alignment();
            o.lineWidth = 1;
            const QColor inchiostro = QColor::fromRgba(
                QRgb(g->style()->styleHint(QStyle::SH_GroupBox_TextLabelColor, &o, g)));
            o.textColor = inchiostro;
            aggiungi(
                g, g->title(), inchiostro,
                g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g));
        } else if (auto* t = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < t->count(); ++i) {
                // A tab without a colour of its own returns an invalid one, and the palette's
                // colour is used instead.
                const QColor propria = t->tabTextColor(i);
                aggiungi(t, t->tabText(i),
                         propria.isValid() ? propria : p.color(gruppo(t), QPalette::WindowText),
                         t->tabRect(i).adjusted(3, 3, -3, -3));
            }
        }
    }
    return v;
}

void verificaLeggibili(QWidget* finestra, const std::string& dove) {
    const std::vector<Didascalia> v = didascalie(finestra);
    EXPECT_FALSE(v.empty()) << dove;
    // EXPECT lets the loop go on after a failure. A contrast exactly equal to the limit passes.
    for (const Didascalia& d : v)
        EXPECT_GE(d.contrasto, Contrasto::leggibile)
            << dove << ": " << d.controllo.toStdString() << " \"" << d.testo.toStdString()
            << "\" in " << d.inchiostro.name().toStdString() << " on "
            << d.fondo.name().toStdString();
}

QPalette paletteScura() {
    const QColor finestra(0x35, 0x35, 0x35), pulsante(0x5A, 0x5A, 0x5D), base(0x23, 0x23, 0x23);
    // This constructor takes the button colour first, then the window colour, and derives the
    // remaining roles. The loop replaces the main ones, including the white button.
    QPalette p(Qt::white, finestra);
    for (const auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Window, finestra);
        p.setColor(g, QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
        p.setColor(g, QPalette::Base, base);
        p.setColor(g, QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
        p.setColor(g, QPalette::Button, pulsante);
        p.setColor(g, QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
        p.setColor(g, QPalette::Light, QColor(0x70, 0x70, 0x70));
        p.setColor(g, QPalette::Midlight, QColor(0x60, 0x60, 0x60));
        p.setColor(g, QPalette::Mid, QColor(0x40, 0x40, 0x40));
        p.setColor(g, QPalette::Dark, QColor(0x20, 0x20, 0x20));
        p.setColor(g, QPalette::Shadow, Qt::black);
        p.setColor(g, QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
        p.setColor(g, QPalette::HighlightedText, Qt::white);
    }
    // Must follow the loop, which gives the disabled group the same bright text as the others. The
    // grey 0x60 is only 6 steps from the button's red and green of 0x5A, so this text is hard to
    // tell from a button.
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x60, 0x60, 0x60));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x60, 0x60, 0x60));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x60, 0x60, 0x60));
    return p;
}
