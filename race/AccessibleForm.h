// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QAccessibleWidget>

// The race window as a window whose title is its text, in English, the title's language.
class AccessibleForm : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit AccessibleForm(QWidget *form);

    // QAccessibleWidget does not know of the text interface added as a second base, so a query for
    // it has to be answered in this override.
    void *interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    // No selection and a caret fixed at 0: requests to change either are ignored.
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    // This overload would hide QAccessibleWidget::text(QAccessible::Text), hence the
    // using-declaration below.
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int) const override { return {}; }
    // -1 means no character lies at the point.
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    using QAccessibleWidget::text;
};
