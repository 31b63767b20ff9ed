// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QAccessibleWidget>

class ReadOnlyEdit;

// The stake display as read-only text. Its text is one run of attributes from the first character
// to the last, in the game's language: screen readers build the spoken line from the runs, and a
// run that ended at its own start would leave the last character out.
class AccessibleReadOnlyEdit : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit AccessibleReadOnlyEdit(ReadOnlyEdit *edit);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text type) const override;
    QAccessible::State state() const override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int, int) override { }
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    ReadOnlyEdit *edit() const;
};
