// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

// The language each text is in, as screen readers are told it, so that they read it with the
// right voice: the game speaks Hungarian, the window's title and its two buttons are English, and
// what the window tells screen readers alone is in the language it is translated to.
namespace Languages {

inline QString game()
{
    return QStringLiteral("hu");
}

inline QString captions()
{
    return QStringLiteral("en");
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
