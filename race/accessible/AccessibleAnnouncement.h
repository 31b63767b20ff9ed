// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "ReadOnlyTextInterface.h"

#include <QAccessibleObject>

class Announcer;

// The announcer as a notification whose name and text are the last announcement, each part a run
// of text attributes in its own language. It belongs to the window but is none of its children,
// so that it adds nothing to what a screen reader finds in the window.
class AccessibleAnnouncement : public QAccessibleObject, public ReadOnlyTextInterface
{
public:
    explicit AccessibleAnnouncement(Announcer *announcer);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text type) const override;
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override;

    using ReadOnlyTextInterface::text;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    QString wholeText() const override;
    Announcer *announcer() const;
};
