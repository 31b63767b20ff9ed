// SPDX-License-Identifier: GPL-2.0-or-later
#include "EmbeddedFonts.h"

#include "Exception.h"

#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace {

// Registers the fonts built into the program and renames requested families to theirs.
// withBuiltInFaces() changes names only and registers nothing, so load() has to come before its
// fonts are used.
void addFont(const QString &resource)
{
    if (QFontDatabase::addApplicationFont(resource) < 0)
        throw Exception(QStringLiteral("Cannot load the built-in font %1").arg(resource));
}

void registerAll()
{
    addFont(QStringLiteral(":/fonts/WineTahoma.ttf"));
    addFont(QStringLiteral(":/fonts/MekanusADFStd-Bold.otf"));
    addFont(QStringLiteral(":/fonts/MekanusADFStd-BoldItalic.otf"));
}

// A substitution would not do: the font database takes a family the system has over any
// substitute for it.
QString builtInFace(const QString &family)
{
    if (family == QLatin1String("Tahoma"))
        return QStringLiteral("Futam Tahoma");
    if (family == QLatin1String("Harrington"))
        return QStringLiteral("Futam Mekanus");
    return family;
}

} // namespace

void EmbeddedFonts::load()
{
    // The static's initialiser runs registerAll() once. If a font fails and throws, the static
    // stays uninitialised and the next call tries again.
    static const bool loaded = (registerAll(), true);
    Q_UNUSED(loaded);
}

QFont EmbeddedFonts::withBuiltInFaces(const QFont &font)
{
    QStringList families = font.families();
    for (QString &family : families)
        family = builtInFace(family);
    // An unchanged font goes back as it came, since setFamilies() would mark its families as
    // explicitly set.
    if (families == font.families())
        return font;
    QFont faces = font;
    faces.setFamilies(families);
    return faces;
}
