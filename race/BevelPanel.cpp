/*
 * Draws a raised one-pixel panel with a caption centred inside it; a new caption schedules a
 * repaint.
 */
#include "BevelPanel.h"

#include <QPainter>

BevelPanel::BevelPanel(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
}

void BevelPanel::setCaption(const QString &caption)
{
    m_caption = caption;
    update();
}

void BevelPanel::paintEvent(QPaintEvent *event)
{
    // Frame first, so the caption lands on top.
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(contentsRect(), Qt::AlignCenter, m_caption);
}
