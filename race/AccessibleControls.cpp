#include "AccessibleControls.h"

#include "AccessibleLabel.h"
#include "AccessibleUpDown.h"
#include "AutoSizeLabel.h"
#include "UpDownArrows.h"

#include <QAccessibleWidget>

namespace {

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

void AccessibleControls::install()
{
    static bool installed = false;
    if (installed)
        return;
    QAccessible::installFactory(accessibleControl);
    installed = true;
}
