// SPDX-License-Identifier: GPL-2.0-or-later
#include "FloorRacer.h"

#include "RaceWindowLayout.h"

#include <QPainter>

using RaceWindowLayout::RacerSize;

// Stretches the picture to the racer's box once, so that each move or repaint only copies a
// finished pixmap. The copy must cover the whole box: with WA_OpaquePaintEvent Qt no longer clears
// the background beneath it.
FloorRacer::FloorRacer(const QImage &picture, QWidget *parent)
    : QWidget(parent),
      m_scaled(QPixmap::fromImage(
          picture.scaled(RacerSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(RacerSize);
}

void FloorRacer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_scaled);
}
