// SPDX-License-Identifier: GPL-2.0-or-later
#include "GameSetup.h"

#include "AccessibleControls.h"
#include "ClassicPalette.h"
#include "CrispBevelStyle.h"
#include "EmbeddedFonts.h"

#include <QApplication>
#include <QScreen>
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
    // Windows, or a desktop theme, would otherwise give the bevels and disabled text their own
    // colours.
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
    QApplication::setPalette(ClassicPalette::palette());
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
