// SPDX-License-Identifier: GPL-2.0-or-later
#include "AccessibleLabel.h"

#include "AutoSizeLabel.h"
#include "Languages.h"

#include <QFontMetrics>

// Presents a label as static text and maps between its characters and screen positions. Text and
// geometry are read from the live label on each call, so nothing here needs updating when the
// caption or font changes. Both mappings measure the caption from its start.
AccessibleLabel::AccessibleLabel(AutoSizeLabel *label)
    : QAccessibleWidget(label, QAccessible::StaticText)
{
}

void *AccessibleLabel::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleLabel::wholeText() const
{
    return label()->text();
}

QRect AccessibleLabel::characterRect(int offset) const
{
    const QString caption = label()->text();
    if (offset < 0 || offset >= caption.size())
        return {};
    // Measured from the start of the caption, so that kerned neighbours abut.
    const QFontMetrics metrics = label()->fontMetrics();
    // With advances of 7 for "A" and 13 for "AV", the "V" spans 7 to 13, kerning included.
    const int left = metrics.horizontalAdvance(caption.left(offset));
    const int right = metrics.horizontalAdvance(caption.left(offset + 1));
    const QRect local(left, 0, right - left, metrics.height());
    return local.translated(label()->mapToGlobal(QPoint(0, 0)));
}

int AccessibleLabel::offsetAtPoint(const QPoint &point) const
{
    const QPoint local = label()->mapFromGlobal(point);
    const QString caption = label()->text();
    const QFontMetrics metrics = label()->fontMetrics();
    if (local.y() < 0 || local.y() >= metrics.height())
        return -1;
    for (int offset = 0; offset < caption.size(); ++offset) {
        // The first character whose right edge lies beyond the point wins. With edges at 7 and 13,
        // x = 7 gives offset 1 and x = 13 gives -1.
        if (local.x() >= 0 && local.x() < metrics.horizontalAdvance(caption.left(offset + 1)))
            return offset;
    }
    return -1;
}

QString AccessibleLabel::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return Languages::textAttributes(Languages::game());
}

AutoSizeLabel *AccessibleLabel::label() const
{
    return static_cast<AutoSizeLabel *>(widget());
}
