// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "ReadOnlyTextInterface.h"

#include <QAccessibleWidget>

// The race window as a window whose title is its text, in English, the title's language.
class AccessibleForm : public QAccessibleWidget, public ReadOnlyTextInterface
{
public:
    explicit AccessibleForm(QWidget *form);

    void *interface_cast(QAccessible::InterfaceType type) override;

    using QAccessibleWidget::text;
    using ReadOnlyTextInterface::text;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    QString wholeText() const override;
};
