// SPDX-License-Identifier: GPL-2.0-or-later
#include "ReadOnlyEdit.h"

#include <QFocusEvent>

ReadOnlyEdit::ReadOnlyEdit(QWidget *parent) : QLineEdit(parent)
{
    setReadOnly(true);
}

void ReadOnlyEdit::focusInEvent(QFocusEvent *event)
{
    // QLineEdit selects everything on a Tab-like focus reason; any other reason keeps the
    // rest of its focus handling (the cursor, the style's focus frame).
    QFocusEvent plain(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&plain);
}
