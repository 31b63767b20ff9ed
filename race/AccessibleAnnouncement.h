// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QAccessibleObject>

class Announcer;

// The announcer as a notification whose name and text are the last announcement, each part a run
// of text attributes in its own language. It belongs to the window but is none of its children,
// so that it adds nothing to what a screen reader finds in the window.
class AccessibleAnnouncement : public QAccessibleObject, public QAccessibleTextInterface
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

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    Announcer *announcer() const;
};
