// SPDX-License-Identifier: GPL-2.0-or-later
#include "AccessibleControls.h"

#include "AccessibleLabel.h"
#include "AccessibleUpDown.h"
#include "AutoSizeLabel.h"
#include "BevelPanel.h"
#include "PictureBox.h"
#include "RectangleShape.h"
#include "TForm1.h"
#include "UpDownArrows.h"

#include <QAccessibleWidget>

namespace {

// Qt passes the name of each class in the object's ancestry in turn; the object's own type is
// what decides, so a renamed control keeps its role.
QAccessibleInterface *accessibleControl(const QString &, QObject *object)
{
    if (auto *form = qobject_cast<TForm1 *>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    if (qobject_cast<PictureBox *>(object) || qobject_cast<RectangleShape *>(object))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    if (auto *panel = qobject_cast<BevelPanel *>(object))
        return new QAccessibleWidget(panel, QAccessible::Pane);
    if (auto *label = qobject_cast<AutoSizeLabel *>(object))
        return new AccessibleLabel(label);
    if (auto *arrows = qobject_cast<UpDownArrows *>(object))
        return new AccessibleUpDown(arrows);
    return nullptr;
}

} // namespace

// Qt keeps a factory once however often it is installed, so every window may install it.
void AccessibleControls::install()
{
    QAccessible::installFactory(accessibleControl);
}
