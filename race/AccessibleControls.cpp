#include "AccessibleControls.h"

#include "AccessibleLabel.h"
#include "AccessibleUpDown.h"
#include "AutoSizeLabel.h"
#include "UpDownArrows.h"

#include <QAccessibleWidget>

namespace {

// Qt asks by class name, so a renamed control loses its role here.
QAccessibleInterface *accessibleControl(const QString &className, QObject *object)
{
    if (!object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("TForm1"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String("PictureBox") || className == QLatin1String("RectangleShape"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (className == QLatin1String("BevelPanel"))
        return new QAccessibleWidget(widget, QAccessible::Pane);
    if (className == QLatin1String("AutoSizeLabel"))
        return new AccessibleLabel(static_cast<AutoSizeLabel *>(widget));
    if (className == QLatin1String("UpDownArrows"))
        return new AccessibleUpDown(static_cast<UpDownArrows *>(widget));
    return nullptr;
}

} // namespace

// Qt keeps a factory once however often it is installed, so every window may install it.
void AccessibleControls::install()
{
    QAccessible::installFactory(accessibleControl);
}
