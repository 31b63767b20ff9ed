// SPDX-License-Identifier: GPL-2.0-or-later
#include "ArrowButton.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>

ArrowButton::ArrowButton(Qt::ArrowType direction, QWidget *parent) : QToolButton(parent)
{
    setArrowType(direction);
    setAutoRepeat(true);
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
    QToolButton::initStyleOption(option);
    if (m_focusShown)
        option->state |= QStyle::State_HasFocus;
}

void ArrowButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.arrowType = Qt::NoArrow;
    option.features &= ~QStyleOptionToolButton::Arrow;
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    drawTriangle(&painter, option);
}

// The Windows look's arrow in a 16 x 12 button: a solid triangle a third of the button's height
// tall, from a third of the way down, its tip on the middle column (the left one of the two), each
// row a pixel wider each side than the one before: 7 x 4 pixels. On a scaled screen it is drawn
// in device pixels, a finer triangle rather than a blown-up one: 13 x 7 at scale 2. Pressed, it
// moves with the button's face by a pixel and sinks by one device pixel more; disabled, it is
// drawn in the mid colour over a light copy one device pixel down and to the right.
void ArrowButton::drawTriangle(QPainter *painter, const QStyleOptionToolButton &option) const
{
    const qreal ratio = painter->device()->devicePixelRatio();
    const int third = height() / 3;
    const int rows = qRound((third - 1) * ratio) + 1;
    const int top = qRound(height() * ratio / 3);
    const int tip = qRound(width() * ratio / 2) - 1;
    const int shift = option.state & QStyle::State_Sunken ? qRound(ratio) + 1 : 0;
    const bool pointsUp = arrowType() == Qt::UpArrow;

    QImage image(qRound(width() * ratio), qRound(height() * ratio),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter imagePainter(&image);
        const auto fill = [&](QPoint offset, const QColor &colour) {
            for (int row = 0; row < rows; ++row) {
                const int halfWidth = pointsUp ? row : rows - 1 - row;
                imagePainter.fillRect(tip - halfWidth + offset.x(), top + row + offset.y(),
                                      2 * halfWidth + 1, 1, colour);
            }
        };
        if (option.state & QStyle::State_Enabled) {
            fill(QPoint(shift, shift), option.palette.color(QPalette::ButtonText));
        } else {
            fill(QPoint(1, 1), option.palette.color(QPalette::Light));
            fill(QPoint(0, 0), option.palette.color(QPalette::Mid));
        }
    }
    image.setDevicePixelRatio(ratio);
    painter->drawImage(QPointF(0, 0), image);
}
