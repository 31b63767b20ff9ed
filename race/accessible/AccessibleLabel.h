// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "ReadOnlyTextInterface.h"

#include <QAccessibleWidget>

class AutoSizeLabel;

// An AutoSizeLabel as static text: its name says what it shows, its text is
// the caption, read-only and never selected.
class AccessibleLabel : public QAccessibleWidget, public ReadOnlyTextInterface
{
public:
    explicit AccessibleLabel(AutoSizeLabel *label);

    void *interface_cast(QAccessible::InterfaceType type) override;

    using QAccessibleWidget::text;
    using ReadOnlyTextInterface::text;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    QString wholeText() const override;
    AutoSizeLabel *label() const;
};
