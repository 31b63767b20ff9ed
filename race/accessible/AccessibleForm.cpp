// SPDX-License-Identifier: GPL-2.0-or-later
#include "AccessibleForm.h"

#include "Languages.h"

#include <QWidget>

// Exposes a window's title as read-only text: the title is fetched afresh on each request, and the
// shared text interface derives its length and substrings from it. One attribute run covers the
// whole title, whichever offset is asked for.
AccessibleForm::AccessibleForm(QWidget *form) : QAccessibleWidget(form, QAccessible::Window) { }

void *AccessibleForm::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleForm::wholeText() const
{
    return widget()->windowTitle();
}

QString AccessibleForm::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return Languages::textAttributes(Languages::captions());
}
