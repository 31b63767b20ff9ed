// SPDX-License-Identifier: GPL-2.0-or-later
#include "Translation.h"

#include "Languages.h"

#include <QFile>
#include <QLocale>
#include <QTranslator>

namespace {

// Walks the player's languages in order until one is the game's own or has a translation built in,
// with English as the last resort. An empty path means the texts stay as written, and load() then
// leaves the translator alone.
const QString Hungarian = Languages::game();
const QString Fallback = Languages::english();

QString fileOf(const QString &language)
{
    return QStringLiteral(":/i18n/futam_%1.qm").arg(language);
}

} // namespace

QString Translation::fileFor(const QStringList &uiLanguages)
{
    // The C locale asks for a program's own texts, as gettext has it.
    if (uiLanguages.isEmpty() || QLocale(uiLanguages.first()).language() == QLocale::C)
        return {};
    for (const QString &name : uiLanguages) {
        // Only the language part counts, so de_AT and de_DE both look for the file of de.
        const QString language = QLocale::languageToCode(QLocale(name).language());
        if (language == Hungarian)
            return {};
        if (QFile::exists(fileOf(language)))
            return fileOf(language);
    }
    return fileOf(Fallback);
}

bool Translation::load(QTranslator &translator, const QStringList &uiLanguages)
{
    const QString file = fileFor(uiLanguages);
    return !file.isEmpty() && translator.load(file);
}
