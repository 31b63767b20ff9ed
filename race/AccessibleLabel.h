// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QAccessibleWidget>

// A forward declaration is enough, as only pointers to the label appear here.
class AutoSizeLabel;

// An AutoSizeLabel as static text: its name says what it shows, its text is
// the caption, read-only and never selected.
class AccessibleLabel : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit AccessibleLabel(AutoSizeLabel *label);

    // The text base sits at its own address within the object, so a caller asking for it needs a
    // converted pointer, not plain this.
    void *interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    // Unlike AccessibleForm, which gives an empty rectangle and -1, a label answers for the place
    // of its characters, in screen coordinates as Qt's interface defines them.
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int, int) override { }
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    using QAccessibleWidget::text;

private:
    AutoSizeLabel *label() const;
};
