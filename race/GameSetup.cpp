// SPDX-License-Identifier: GPL-2.0-or-later
#include "GameSetup.h"

#include "AccessibleControls.h"
#include "CrispBevelStyle.h"
#include "EmbeddedFonts.h"

#include <QApplication>
#include <QPalette>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>

namespace {

// Once per process, and before anything asks for the style, which would make Qt build its default
// one first. The application owns the style and deletes it at exit, which the analyzer cannot see.
void useCrispStyle()
{
    static bool set = false;
    if (set)
        return;
    set = true;
    QApplication::setStyle(new CrispBevelStyle(QStyleFactory::create(QStringLiteral("Windows"))));
    // The colours the window does not set itself (bevel shades, disabled text) are the style's
    // own on every desktop, as the design's fixed ones are: Windows would otherwise give its
    // system colours.
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
    QApplication::setPalette(QApplication::style()->standardPalette());
} // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)

} // namespace

JpegPicture::ColourOutput GameSetup::prepare()
{
    EmbeddedFonts::load();
    AccessibleControls::install();
    useCrispStyle();
    const QScreen *screen = QGuiApplication::primaryScreen();
    const bool fewColours = screen && screen->depth() <= 8;
    return fewColours ? JpegPicture::ColourOutput::Palette
                      : JpegPicture::ColourOutput::TrueColour32;
}
