// SPDX-License-Identifier: GPL-2.0-or-later
#include "AccessibleControls.h"

#include "AccessibleAnnouncement.h"
#include "AccessibleButton.h"
#include "AccessibleForm.h"
#include "AccessibleLabel.h"
#include "AccessibleReadOnlyEdit.h"
#include "AccessibleUpDown.h"
#include "Announcer.h"
#include "AutoSizeLabel.h"
#include "BevelPanel.h"
#include "Languages.h"
#include "PictureBox.h"
#include "ReadOnlyEdit.h"
#include "RectangleShape.h"
#include "TForm1.h"
#include "UpDownArrows.h"

#include <QAccessibleWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Qt passes the name of each class in the object's ancestry in turn; the object's own type is
// what decides, so a renamed control keeps its role.
QAccessibleInterface *accessibleControl(const QString &, QObject *object)
{
    if (auto *form = qobject_cast<TForm1 *>(object))
        return new AccessibleForm(form);
    if (qobject_cast<PictureBox *>(object) || qobject_cast<RectangleShape *>(object))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    if (auto *panel = qobject_cast<BevelPanel *>(object))
        return new QAccessibleWidget(panel, QAccessible::Pane);
    if (auto *label = qobject_cast<AutoSizeLabel *>(object))
        return new AccessibleLabel(label);
    if (auto *arrows = qobject_cast<UpDownArrows *>(object))
        return new AccessibleUpDown(arrows);
    if (auto *edit = qobject_cast<ReadOnlyEdit *>(object))
        return new AccessibleReadOnlyEdit(edit);
    if (auto *announcer = qobject_cast<Announcer *>(object))
        return new AccessibleAnnouncement(announcer);
    // The race window's own buttons only: a message box's stay as Qt makes them.
    auto *button = qobject_cast<QAbstractButton *>(object);
    if (!button || !qobject_cast<TForm1 *>(button->window()))
        return nullptr;
    if (qobject_cast<QPushButton *>(button))
        return new AccessibleButton(button, Languages::captions());
    if (qobject_cast<QRadioButton *>(button))
        return new AccessibleButton(button, Languages::game());
    return nullptr;
}

} // namespace

void AccessibleControls::install()
{
    QAccessible::installFactory(accessibleControl);
}
