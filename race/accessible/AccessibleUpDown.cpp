// SPDX-License-Identifier: GPL-2.0-or-later
#include "AccessibleUpDown.h"

#include "UpDownArrows.h"

#include <QToolButton>

AccessibleUpDown::AccessibleUpDown(UpDownArrows *arrows)
    : QAccessibleWidget(arrows, QAccessible::SpinBox)
{
}

void *AccessibleUpDown::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QVariant AccessibleUpDown::currentValue() const
{
    return arrows()->position();
}

void AccessibleUpDown::setCurrentValue(const QVariant &value)
{
    const int target = value.toInt();
    const bool up = target > arrows()->position();
    QToolButton *arrow = up ? arrows()->upArrow() : arrows()->downArrow();
    const int step = up ? arrows()->increment() : -arrows()->increment();
    // As far towards the target as whole steps go; a disabled or stuck arrow ends it.
    while (up ? arrows()->position() + step <= target : arrows()->position() + step >= target) {
        const int before = arrows()->position();
        arrow->click();
        if (arrows()->position() == before)
            break;
    }
}

QVariant AccessibleUpDown::maximumValue() const
{
    return arrows()->maximum();
}

QVariant AccessibleUpDown::minimumValue() const
{
    return arrows()->minimum();
}

QVariant AccessibleUpDown::minimumStepSize() const
{
    return arrows()->increment();
}

UpDownArrows *AccessibleUpDown::arrows() const
{
    return static_cast<UpDownArrows *>(widget());
}
