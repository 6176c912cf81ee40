/*
 * Builds a fixed light palette in code and sets it on a window. The active, inactive and disabled
 * groups first get the same colours, then some roles of the disabled group are replaced, so that
 * second step has to come after the loop. The palette is made anew at each call and no state is
 * kept.
 */
#include "platform/PaletteProgramma.h"

#include <QWidget>

namespace PaletteProgramma {

QPalette chiara() {
    const QColor faccia(0xEF, 0xEF, 0xEF);
    QPalette p;
    // Colours are stored per group: a group left out here would fall back to inherited colours,
    // for instance when the window loses the focus.
    for (const auto gruppo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(gruppo, QPalette::Window, faccia);
        p.setColor(gruppo, QPalette::WindowText, Qt::black);
        p.setColor(gruppo, QPalette::Base, Qt::white);
        p.setColor(gruppo, QPalette::AlternateBase, QColor(0xF7, 0xF7, 0xF7));
        p.setColor(gruppo, QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xDC));
        p.setColor(gruppo, QPalette::ToolTipText, Qt::black);
        // Alpha 128 of 255 is about half transparent, so black shows as mid grey on the white
        // Base.
        p.setColor(gruppo, QPalette::PlaceholderText, QColor(0, 0, 0, 128));
        p.setColor(gruppo, QPalette::Text, Qt::black);
        p.setColor(gruppo, QPalette::Button, faccia);
        p.setColor(gruppo, QPalette::ButtonText, Qt::black);
        p.setColor(gruppo, QPalette::BrightText, Qt::white);
        p.setColor(gruppo, QPalette::Light, Qt::white);
        p.setColor(gruppo, QPalette::Midlight, QColor(0xCA, 0xCA, 0xCA));
        p.setColor(gruppo, QPalette::Mid, QColor(0xB8, 0xB8, 0xB8));
        p.setColor(gruppo, QPalette::Dark, QColor(0x9F, 0x9F, 0x9F));
        p.setColor(gruppo, QPalette::Shadow, QColor(0x76, 0x76, 0x76));
        p.setColor(gruppo, QPalette::Highlight, QColor(0x30, 0x8C, 0xC6));
        p.setColor(gruppo, QPalette::HighlightedText, Qt::white);
        p.setColor(gruppo, QPalette::Link, QColor(0x00, 0x00, 0xFF));
        p.setColor(gruppo, QPalette::LinkVisited, QColor(0xFF, 0x00, 0xFF));
    }
    // Disabled captions stay readable on the grey panels (&H00C0C0C0&) and on the button faces.
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x50, 0x50, 0x50));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x50, 0x50, 0x50));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x60, 0x60, 0x60));
    // A disabled field loses its white and takes the colour of the window face.
    p.setColor(QPalette::Disabled, QPalette::Base, faccia);
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x91, 0x91, 0x91));
    return p;
}

void applica(QWidget* finestra) {
    finestra->setPalette(chiara());
}

} // namespace PaletteProgramma
