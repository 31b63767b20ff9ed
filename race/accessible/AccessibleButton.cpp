// SPDX-License-Identifier: GPL-2.0-or-later
#include "AccessibleButton.h"

#include "Languages.h"

#include <QGroupBox>
#include <QPushButton>

// Presents a button to assistive technology as both a widget and a run of text. The name, the text
// and its length come from one caption helper, so they cannot disagree. Whether the button is
// checkable decides its role, the signal registered as controlling other objects, and the action
// on offer. Requests not handled here go on to QAccessibleWidget.
AccessibleButton::AccessibleButton(QAbstractButton *button, const QString &language)
    : QAccessibleWidget(button,
                        button->isCheckable() ? QAccessible::RadioButton : QAccessible::Button),
      m_language(language)
{
    addControllingSignal(button->isCheckable() ? QStringLiteral("toggled(bool)")
                                               : QStringLiteral("clicked()"));
}

void *AccessibleButton::interface_cast(QAccessible::InterfaceType type)
{
    // The cast picks the text base before the pointer becomes void; a plain this would point at
    // the wrong base, and the caller would use the wrong virtual table.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleButton::text(QAccessible::Text type) const
{
    if (type == QAccessible::Name)
        return caption();
    return QAccessibleWidget::text(type);
}

QAccessible::State AccessibleButton::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = button()->isCheckable();
    state.checked = button()->isChecked();
    state.pressed = button()->isDown();
    if (auto *push = qobject_cast<QPushButton *>(button()))
        state.defaultButton = push->isDefault();
    return state;
}

QList<std::pair<QAccessibleInterface *, QAccessible::Relation>>
AccessibleButton::relations(QAccessible::Relation match) const
{
    auto related = QAccessibleWidget::relations(match);
    related.removeIf([](const std::pair<QAccessibleInterface *, QAccessible::Relation> &relation) {
        // Only a label that is a group box is dropped; other labels and other relations stay.
        return relation.second == QAccessible::Label
            && qobject_cast<QGroupBox *>(relation.first->object());
    });
    return related;
}

QStringList AccessibleButton::actionNames() const
{
    QStringList names;
    // The button's own action comes before the inherited ones, and a disabled button does not
    // offer it.
    if (widget()->isEnabled())
        names << (button()->isCheckable() ? toggleAction() : pressAction());
    return names + QAccessibleWidget::actionNames();
}

void AccessibleButton::doAction(const QString &actionName)
{
    if (!widget()->isEnabled())
        return;
    // animateClick returns at once and the click follows shortly after, so the caller cannot count
    // on its effect yet. Toggling a choice already checked in an exclusive group leaves it
    // checked.
    if (actionName == pressAction())
        button()->animateClick();
    else if (actionName == toggleAction())
        button()->toggle();
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList AccessibleButton::keyBindingsForAction(const QString &actionName) const
{
    if (actionName == pressAction())
        return { button()->shortcut().toString() };
    return {};
}

QString AccessibleButton::wholeText() const
{
    return caption();
}

QString AccessibleButton::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return Languages::textAttributes(m_language);
}

QAbstractButton *AccessibleButton::button() const
{
    return static_cast<QAbstractButton *>(widget());
}

QString AccessibleButton::caption() const
{
    const QString name = widget()->accessibleName();
    // A set accessible name wins; otherwise the mnemonic mark goes, so "&Start" is read as
    // "Start".
    return name.isEmpty() ? button()->text().remove(QLatin1Char('&')) : name;
}
