// SPDX-License-Identifier: GPL-2.0-or-later
#include "AccessibleUpDown.h"

#include "UpDownArrows.h"

#include <QToolButton>

#include <algorithm>
#include <cmath>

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

// A value past a limit means that limit, and one that is not a number means nothing; the target is
// bounded before it becomes an integer, which a value past the integers' range would overflow.
void AccessibleUpDown::setCurrentValue(const QVariant &value)
{
    bool isNumber = false;
    const double wanted = value.toDouble(&isNumber);
    if (!isNumber || std::isnan(wanted))
        return;
    const int target = int(std::clamp(wanted, double(arrows()->minimum()),
                                      double(std::max(arrows()->minimum(), arrows()->maximum()))));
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
