// SPDX-License-Identifier: GPL-2.0-or-later
#include "EmbeddedFonts.h"

#include "Exception.h"

#include <QFont>
#include <QFontDatabase>
#include <QString>

namespace {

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
    // Wine's face is called Tahoma already; Harrington needs a substitution.
    QFont::insertSubstitution(QStringLiteral("Harrington"), QStringLiteral("Mekanus ADF Std"));
}

} // namespace

void EmbeddedFonts::load()
{
    static const bool loaded = (registerAll(), true);
    Q_UNUSED(loaded);
}
