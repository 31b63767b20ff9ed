// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "ReadOnlyTextInterface.h"

#include <QAccessibleWidget>

class QAbstractButton;

// A push button or a choice, as Qt describes it, with its caption as text in the caption's
// language, so that a screen reader reads "Start" in English and "Csiga" in Hungarian. A choice
// is not labelled by its box: the box's name is said once, when focus enters it, and not again
// with every choice that the arrow keys reach.
class AccessibleButton : public QAccessibleWidget, public ReadOnlyTextInterface
{
public:
    AccessibleButton(QAbstractButton *button, const QString &language);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text type) const override;
    QAccessible::State state() const override;
    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

    using ReadOnlyTextInterface::text;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    QString wholeText() const override;
    QAbstractButton *button() const;
    QString caption() const;

    QString m_language;
};
