// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QAccessibleInterface>

// What a screen reader is told, not a control: the text interface that the accessible
// interfaces of the window, its labels and buttons and the notices share, of a control whose text a
// screen reader reads but cannot select, edit or scroll: no selection, the cursor at its start, no
// character boxes unless the control measures them. The control gives its whole text and its runs
// of attributes.
class ReadOnlyTextInterface : public QAccessibleTextInterface
{
public:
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

protected:
    virtual QString wholeText() const = 0;
};
