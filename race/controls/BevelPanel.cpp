// SPDX-License-Identifier: GPL-2.0-or-later
#include "BevelPanel.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

BevelPanel::BevelPanel(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
}

void BevelPanel::setCaption(const QString &caption)
{
    m_caption = caption;
    m_captionArea.reset();
    update();
}

void BevelPanel::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    m_captionArea.reset();
}

void BevelPanel::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        m_captionArea.reset();
}

// Laying out the caption costs more than the rest of the strip, so its place is kept: a racer's
// move repaints only the racer's patch of the strip, mostly away from the caption.
QRect BevelPanel::captionArea() const
{
    if (!m_captionArea) {
        const QFontMetrics metrics = fontMetrics();
        // The margin covers glyphs that reach past their advance.
        const int margin = metrics.height();
        m_captionArea = metrics.boundingRect(contentsRect(), Qt::AlignCenter, m_caption)
                            .adjusted(-margin, -margin, margin, margin);
    }
    return *m_captionArea;
}

// A caption in the colour the strip fills itself with leaves every pixel as it was: the window's
// text colour is black, like the strips, so a racer passing over the caption needs no text drawn.
bool BevelPanel::captionShows() const
{
    const QBrush &fill = palette().brush(backgroundRole());
    return !autoFillBackground() || fill.style() != Qt::SolidPattern
        || fill.color() != palette().color(QPalette::WindowText);
}

void BevelPanel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (!captionShows() || !event->region().intersects(captionArea()))
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(contentsRect(), Qt::AlignCenter, m_caption);
}
