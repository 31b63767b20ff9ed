// SPDX-License-Identifier: GPL-2.0-or-later
#include "ReadOnlyEdit.h"

#include <QFocusEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionFrame>

namespace {

// QLineEdit leaves this much room between its contents' edge and the first character.
constexpr int TextMargin = 2;
// Inside the sunken two-pixel frame, with a pixel to spare around the text.
constexpr int FocusInset = 3;

} // namespace

ReadOnlyEdit::ReadOnlyEdit(QWidget *parent) : QLineEdit(parent)
{
    setReadOnly(true);
}

// Laid out as QLineEdit lays out a text that fits: from the left, centred in the height.
QRect ReadOnlyEdit::characterRect(int offset) const
{
    const QString shown = text();
    if (offset < 0 || offset >= shown.size())
        return {};
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                               .marginsRemoved(textMargins());
    const QFontMetrics metrics = fontMetrics();
    const int left = contents.left() + TextMargin + metrics.horizontalAdvance(shown.left(offset));
    const int right
        = contents.left() + TextMargin + metrics.horizontalAdvance(shown.left(offset + 1));
    const int top = contents.top() + (contents.height() - metrics.height() + 1) / 2;
    return QRect(left, top, right - left, metrics.height());
}

void ReadOnlyEdit::focusInEvent(QFocusEvent *event)
{
    // QLineEdit selects everything on a Tab-like focus reason; any other reason keeps the
    // rest of its focus handling (the cursor, the style's focus frame).
    QFocusEvent plain(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&plain);
    update();
}

void ReadOnlyEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    update();
}

void ReadOnlyEdit::setFocusCueShown(bool shown)
{
    if (shown == m_focusCueShown)
        return;
    m_focusCueShown = shown;
    update();
}

void ReadOnlyEdit::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    if (!m_focusCueShown || !hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect().adjusted(FocusInset, FocusInset, -FocusInset, -FocusInset);
    option.backgroundColor = palette().color(QPalette::Base);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}
