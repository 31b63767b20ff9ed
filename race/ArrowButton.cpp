// SPDX-License-Identifier: GPL-2.0-or-later
#include "ArrowButton.h"

#include <QStyleOptionToolButton>

ArrowButton::ArrowButton(Qt::ArrowType type, QWidget *parent) : QToolButton(parent)
{
    setArrowType(type);
    // Holding the arrow down repeats its clicks.
    setAutoRepeat(true);
    // A click must not take the focus from the pair.
    setFocusPolicy(Qt::NoFocus);
}

void ArrowButton::setFocusShown(bool shown)
{
    if (shown == m_focusShown)
        return;
    m_focusShown = shown;
    update();
}

void ArrowButton::initStyleOption(QStyleOptionToolButton *option) const
{
    // The base call fills in the option's state, so the focus flag is added after it.
    QToolButton::initStyleOption(option);
    if (m_focusShown)
        option->state |= QStyle::State_HasFocus;
}
