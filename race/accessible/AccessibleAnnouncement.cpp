// SPDX-License-Identifier: GPL-2.0-or-later
#include "AccessibleAnnouncement.h"

#include "Announcer.h"
#include "Languages.h"

AccessibleAnnouncement::AccessibleAnnouncement(Announcer *announcer) : QAccessibleObject(announcer)
{
}

void *AccessibleAnnouncement::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleObject::interface_cast(type);
}

QAccessibleInterface *AccessibleAnnouncement::parent() const
{
    return QAccessible::queryAccessibleInterface(announcer()->parent());
}

QString AccessibleAnnouncement::text(QAccessible::Text type) const
{
    if (type == QAccessible::Name)
        return announcer()->text();
    return {};
}

// Not focusable and never drawn, but neither disabled nor hidden: screen readers pass over an
// object with no state at all.
QAccessible::State AccessibleAnnouncement::state() const
{
    QAccessible::State state;
    state.readOnly = true;
    return state;
}

QString AccessibleAnnouncement::wholeText() const
{
    return announcer()->text();
}

// One run per part; the space after a part belongs to it.
QString AccessibleAnnouncement::attributes(int offset, int *startOffset, int *endOffset) const
{
    int start = 0;
    const QList<Announcer::Part> &parts = announcer()->parts();
    for (qsizetype index = 0; index < parts.size(); ++index) {
        const int end
            = start + int(parts.at(index).text.size()) + (index + 1 < parts.size() ? 1 : 0);
        if (offset < end || index + 1 == parts.size()) {
            *startOffset = start;
            *endOffset = end;
            return Languages::textAttributes(parts.at(index).language);
        }
        start = end;
    }
    *startOffset = 0;
    *endOffset = 0;
    return {};
}

Announcer *AccessibleAnnouncement::announcer() const
{
    return static_cast<Announcer *>(object());
}
