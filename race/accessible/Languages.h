// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

// The language each text is in, as screen readers are told it, so that they read it with the
// right voice, and as the help's translation is chosen by: the game speaks Hungarian, the
// window's title and its two buttons are English, and what the window tells screen readers alone
// is in the language it is translated to.
namespace Languages {

// The game's own language: of the window's texts, and of the sources' texts that are translated.
inline QString game()
{
    return QStringLiteral("hu");
}

// The window's title and button captions, and the translation for a desktop that speaks neither.
inline QString english()
{
    return QStringLiteral("en");
}

inline QString captions()
{
    return english();
}

inline QString accessibleTexts()
{
    return QCoreApplication::translate(
        "Languages", "hu", "the language code of the texts that only screen readers get");
}

// A text attribute run in the form Qt's accessibility bridges read.
inline QString textAttributes(const QString &language)
{
    return QStringLiteral("language:%1;").arg(language);
}

} // namespace Languages
