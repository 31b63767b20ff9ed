// SPDX-License-Identifier: GPL-2.0-or-later
#include "GameSetup.h"

#include "AccessibleControls.h"
#include "CrispBevelStyle.h"
#include "EmbeddedFonts.h"

#include <QApplication>
#include <QScreen>
#include <QStyleFactory>

JpegPicture::ColourOutput GameSetup::prepare()
{
    EmbeddedFonts::load();
    AccessibleControls::install();
    // The application owns its style and deletes it at exit, which the analyzer cannot see.
    if (!qobject_cast<CrispBevelStyle *>(QApplication::style()))
        QApplication::setStyle(
            new CrispBevelStyle(QStyleFactory::create(QStringLiteral("Windows"))));
    const QScreen *screen = QGuiApplication::primaryScreen();
    const bool fewColours = screen && screen->depth() <= 8;
    return fewColours ? JpegPicture::ColourOutput::Palette : JpegPicture::ColourOutput::TrueColour;
} // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)
