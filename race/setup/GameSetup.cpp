// SPDX-License-Identifier: GPL-2.0-or-later
#include "GameSetup.h"

#include "AccessibleControls.h"
#include "ClassicPalette.h"
#include "CrispBevelStyle.h"
#include "EmbeddedFonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QScreen>
#include <QStyleFactory>

namespace {

JpegPicture::ColourOutput chosenColourOutput = JpegPicture::ColourOutput::TrueColour32;

// Before anything asks for the style, which would make Qt build its default one first. The
// application owns the style and deletes it at exit, which the analyzer cannot see.
void useCrispStyle()
{
    QApplication::setStyle(new CrispBevelStyle(QStyleFactory::create(QStringLiteral("Windows"))));
    // Windows, or a desktop theme, would otherwise give the bevels and disabled text their own
    // colours.
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
    QApplication::setPalette(ClassicPalette::palette());
} // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)

void setUp()
{
    EmbeddedFonts::load();
    QApplication::setFont(GameSetup::windowFont());
    AccessibleControls::install();
    useCrispStyle();
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen)
        chosenColourOutput = GameSetup::colourOutputForDepth(screen->depth());
}

} // namespace

void GameSetup::setUpProcess()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    setUp();
}

QFont GameSetup::windowFont()
{
    constexpr int PixelSize = 11;
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(PixelSize);
    font.setStyleStrategy(QFont::NoAntialias);
    return EmbeddedFonts::withBuiltInFaces(font);
}

QFont GameSetup::desktopFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

JpegPicture::ColourOutput GameSetup::colourOutputForDepth(int bitsPerPixel)
{
    // A display of 256 colours or fewer gets the pictures in a palette of the game's own.
    return bitsPerPixel <= 8 ? JpegPicture::ColourOutput::Palette
                             : JpegPicture::ColourOutput::TrueColour32;
}

JpegPicture::ColourOutput GameSetup::colourOutput()
{
    return chosenColourOutput;
}
