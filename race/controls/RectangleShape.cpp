// SPDX-License-Identifier: GPL-2.0-or-later
#include "RectangleShape.h"

#include <QPainter>

// Paints a box as two nested fills, pen colour first, so the outline is whatever the second fill
// leaves uncovered.
RectangleShape::RectangleShape(QWidget *parent) : QWidget(parent)
{
    // paintEvent() fills the whole rect, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void RectangleShape::setBrushColour(const QColor &colour)
{
    m_brushColour = colour;
    update();
}

void RectangleShape::setPenColour(const QColor &colour)
{
    m_penColour = colour;
    update();
}

void RectangleShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_penColour);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), m_brushColour);
}
