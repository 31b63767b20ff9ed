// SPDX-License-Identifier: GPL-2.0-or-later
#include "Announcer.h"

#include <QAccessible>
#include <QStringList>

Announcer::Announcer(QObject *parent) : QObject(parent) { }

// The name changes first, so that a screen reader that keeps names does not read the last one.
void Announcer::announce(const QList<Part> &parts)
{
    m_parts.clear();
    for (const Part &part : parts) {
        if (!part.text.isEmpty())
            m_parts << part;
    }
    QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit announced(text());
}

QString Announcer::text() const
{
    QStringList texts;
    for (const Part &part : m_parts)
        texts << part.text;
    return texts.join(QLatin1Char(' '));
}
