// SPDX-License-Identifier: GPL-2.0-or-later
#include "FloorApplication.h"

#include "CrispBevelStyle.h"

#include <QFontDatabase>
#include <QStyleFactory>

#include <cstdlib>

namespace {

// Builds a QApplication from a command line of its own, registers the built-in fonts, sets the
// style and hands out fonts by pixel size. QApplication keeps using argc and argv for as long as
// it lives, so both stand at namespace scope. The fonts are looked up by family name, so the
// constructor must have run before their text is measured or drawn. A font that does not load ends
// the program with code 1.
int programArgc = 1;
char programName[] = "futam";
char *programArgv[] = { programName, nullptr };

void addFont(const QString &resource)
{
    if (QFontDatabase::addApplicationFont(resource) < 0) {
        qCritical("Cannot load the font %s", qPrintable(resource));
        std::exit(1);
    }
}

QFont pixelFont(const QString &family, int pixelSize, bool bold, bool italic)
{
    QFont font(family);
    // A size in pixels stays the same whatever the screen's DPI; a point size would not.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// The application owns its style and deletes it at exit, which the analyzer cannot see.
void useGameStyle()
{
    QApplication::setStyle(new CrispBevelStyle(QStyleFactory::create(QStringLiteral("Windows"))));
} // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)

} // namespace

FloorApplication::FloorApplication() : QApplication(programArgc, programArgv)
{
    setDesktopFileName(QStringLiteral("hu.futam.Futam"));
    addFont(QStringLiteral(":/fonts/WineTahoma.ttf"));
    addFont(QStringLiteral(":/fonts/MekanusADFStd-Bold.otf"));
    addFont(QStringLiteral(":/fonts/MekanusADFStd-BoldItalic.otf"));
    // The substitute is used only where the system has no Harrington of its own.
    QFont::insertSubstitution(QStringLiteral("Harrington"), QStringLiteral("Mekanus ADF Std"));
    useGameStyle();
}

QFont FloorApplication::windowFont()
{
    return pixelFont(QStringLiteral("Tahoma"), 11, false, false);
}

QFont FloorApplication::captionFont(bool italic)
{
    return pixelFont(QStringLiteral("Harrington"), 13, true, italic);
}

QFont FloorApplication::resultFont()
{
    return pixelFont(QStringLiteral("Harrington"), 32, true, true);
}
