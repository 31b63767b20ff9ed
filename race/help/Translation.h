// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QTranslator;

// The game speaks Hungarian, the language its texts are written in, and
// English through the translations built into it. Only the help and what the
// controls tell screen readers are translated: the race window's own captions
// are the same in every language.
namespace Translation {

// The built-in translation for a player who prefers these languages, best
// first (as QLocale::uiLanguages() gives them): none for a player who prefers
// Hungarian to every language the game is translated to, or who runs in the C
// locale; English for one who prefers none of them.
QString fileFor(const QStringList &uiLanguages);

// Loads that translation into the translator; false when the game is to speak Hungarian.
bool load(QTranslator &translator, const QStringList &uiLanguages);

} // namespace Translation
