// SPDX-License-Identifier: GPL-2.0-or-later
#include "AccessibleReadOnlyEdit.h"

#include "Languages.h"
#include "ReadOnlyEdit.h"

// Gives assistive technology the text, selection, cursor and character positions of an edit that
// it may select in but not change. No state is kept here: each query reads the edit and each
// selection or cursor request is passed on to it. Screen coordinates are converted to the edit's
// own and back at this boundary.
AccessibleReadOnlyEdit::AccessibleReadOnlyEdit(ReadOnlyEdit *edit)
    : QAccessibleWidget(edit, QAccessible::EditableText)
{
}

void *AccessibleReadOnlyEdit::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleReadOnlyEdit::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value)
        return edit()->text();
    return QAccessibleWidget::text(type);
}

QAccessible::State AccessibleReadOnlyEdit::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Editable names the kind of control and readOnly bars changes, so both are set together.
    state.editable = true;
    state.readOnly = true;
    state.selectableText = true;
    return state;
}

void AccessibleReadOnlyEdit::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
    // The offsets are already zero here, so an unknown index or no selection yields an empty
    // range. The edit has at most one selection, at index 0.
    if (selectionIndex != 0 || !edit()->hasSelectedText())
        return;
    *startOffset = edit()->selectionStart();
    *endOffset = edit()->selectionEnd();
}

int AccessibleReadOnlyEdit::selectionCount() const
{
    return edit()->hasSelectedText() ? 1 : 0;
}

void AccessibleReadOnlyEdit::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void AccessibleReadOnlyEdit::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        edit()->deselect();
}

void AccessibleReadOnlyEdit::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // The interface gives an end offset but the edit wants a length: 2 to 5 becomes start 2,
    // length 3.
    if (selectionIndex == 0)
        edit()->setSelection(startOffset, endOffset - startOffset);
}

int AccessibleReadOnlyEdit::cursorPosition() const
{
    return edit()->cursorPosition();
}

void AccessibleReadOnlyEdit::setCursorPosition(int position)
{
    edit()->setCursorPosition(position);
}

QString AccessibleReadOnlyEdit::text(int startOffset, int endOffset) const
{
    // Reversed offsets must stop here, because mid takes a length of -1 as everything up to the
    // end. For "250", offsets 1 to 3 give "50".
    if (startOffset > endOffset)
        return {};
    return edit()->text().mid(startOffset, endOffset - startOffset);
}

int AccessibleReadOnlyEdit::characterCount() const
{
    return int(edit()->text().size());
}

QRect AccessibleReadOnlyEdit::characterRect(int offset) const
{
    const QRect local = edit()->characterRect(offset);
    // An empty rectangle is returned before the translation, which would otherwise give it a
    // screen position.
    if (local.isEmpty())
        return {};
    return local.translated(edit()->mapToGlobal(QPoint(0, 0)));
}

int AccessibleReadOnlyEdit::offsetAtPoint(const QPoint &point) const
{
    const QPoint local = edit()->mapFromGlobal(point);
    for (int offset = 0; offset < characterCount(); ++offset) {
        if (edit()->characterRect(offset).contains(local))
            return offset;
    }
    return -1;
}

QString AccessibleReadOnlyEdit::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return Languages::textAttributes(Languages::game());
}

ReadOnlyEdit *AccessibleReadOnlyEdit::edit() const
{
    return static_cast<ReadOnlyEdit *>(widget());
}
