// SPDX-License-Identifier: GPL-2.0-or-later
#include "UpDownArrows.h"

#include "ArrowButton.h"

#include <QAccessible>
#include <QKeyEvent>

#include <algorithm>

// Turns arrow clicks and the Up and Down keys into bounded steps of one stored position. Both
// routes meet in step(), which leaves clamping and the accessibility event to setPosition() and
// emits clicked() if the value moved. The focus cue is worked out from this widget's own focus and
// passed alike to both arrows.
UpDownArrows::UpDownArrows(QWidget *parent)
    : QWidget(parent),
      m_up(new ArrowButton(Qt::UpArrow, this)),
      m_down(new ArrowButton(Qt::DownArrow, this))
{
    setFocusPolicy(Qt::StrongFocus);
    connect(m_up, &QToolButton::clicked, this, [this] { step(+1); });
    connect(m_down, &QToolButton::clicked, this, [this] { step(-1); });
}

void UpDownArrows::setMinimum(int minimum)
{
    m_minimum = minimum;
    // Clamps the held position to the new limit, which can move it without clicked() being
    // emitted.
    setPosition(m_position);
}

void UpDownArrows::setMaximum(int maximum)
{
    m_maximum = maximum;
    setPosition(m_position);
}

void UpDownArrows::setPosition(int position)
{
    const int before = m_position;
    // std::clamp needs its low bound no higher than its high one, and the limits may cross between
    // two setter calls: minimum 200 with maximum 100 gives 200.
    m_position = std::clamp(position, m_minimum, std::max(m_minimum, m_maximum));
    if (m_position != before) {
        QAccessibleValueChangeEvent event(this, m_position);
        QAccessible::updateAccessibility(&event);
    }
}

QToolButton *UpDownArrows::upArrow() const
{
    return m_up;
}

QToolButton *UpDownArrows::downArrow() const
{
    return m_down;
}

void UpDownArrows::setFocusCueShown(bool shown)
{
    m_focusCueShown = shown;
    showFocus();
}

void UpDownArrows::showFocus()
{
    const bool shown = m_focusCueShown && hasFocus();
    m_up->setFocusShown(shown);
    m_down->setFocusShown(shown);
}

QString UpDownArrows::upArrowAccessibleName() const
{
    return m_up->accessibleName();
}

void UpDownArrows::setUpArrowAccessibleName(const QString &name)
{
    m_up->setAccessibleName(name);
}

QString UpDownArrows::downArrowAccessibleName() const
{
    return m_down->accessibleName();
}

void UpDownArrows::setDownArrowAccessibleName(const QString &name)
{
    m_down->setAccessibleName(name);
}

void UpDownArrows::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    showFocus();
}

void UpDownArrows::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    showFocus();
}

void UpDownArrows::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        step(+1);
        break;
    case Qt::Key_Down:
        step(-1);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void UpDownArrows::resizeEvent(QResizeEvent *)
{
    // An odd height gives its spare pixel to the lower arrow: 25 splits into 12 and 13.
    const int upperHeight = height() / 2;
    m_up->setGeometry(0, 0, width(), upperHeight);
    m_down->setGeometry(0, upperHeight, width(), height() - upperHeight);
}

void UpDownArrows::step(int direction)
{
    const int before = m_position;
    setPosition(m_position + direction * m_increment);
    // With a maximum of 100 and an increment of 30, a step from 90 lands on 100 and is emitted;
    // the next one is not.
    if (m_position != before)
        emit clicked();
}
