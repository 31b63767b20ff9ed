// SPDX-License-Identifier: GPL-2.0-or-later
#include "ClassicPalette.h"

// Builds the palette in two passes, first the colours for every state, then those that differ for
// disabled controls. The order matters: setColor() without a group writes to all groups and would
// overwrite the disabled entries.
QPalette ClassicPalette::palette()
{
    const QColor face(0xef, 0xef, 0xef);
    const QColor disabledText(0xbe, 0xbe, 0xbe);

    // The face colour is passed twice, as the button and as the window background, so buttons
    // blend into the window.
    QPalette palette(Qt::black, face, Qt::white, QColor(0x9f, 0x9f, 0x9f), QColor(0xb8, 0xb8, 0xb8),
                     Qt::black, Qt::white, Qt::white, face);
    palette.setColor(QPalette::Midlight, QColor(0xca, 0xca, 0xca));
    palette.setColor(QPalette::Shadow, QColor(0x76, 0x76, 0x76));
    palette.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, Qt::blue);
    palette.setColor(QPalette::LinkVisited, Qt::magenta);
    palette.setColor(QPalette::AlternateBase, QColor(0xf7, 0xf7, 0xf7));
    palette.setColor(QPalette::ToolTipBase, QColor(0xff, 0xff, 0xdc));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    // Black at about half opacity, so the shade follows the background under it.
    palette.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 0x80));

    palette.setColor(QPalette::Disabled, QPalette::WindowText, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Text, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Dark, disabledText);
    // A disabled field loses its white background and takes the window's.
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    palette.setColor(QPalette::Disabled, QPalette::Shadow, QColor(0xb1, 0xb1, 0xb1));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x91, 0x91, 0x91));
    return palette;
}
