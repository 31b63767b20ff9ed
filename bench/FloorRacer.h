// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QPixmap>
#include <QWidget>

// An opaque box that shows one racer's picture, stretched once to the box's size.
class FloorRacer : public QWidget
{
    Q_OBJECT

public:
    FloorRacer(const QImage &picture, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_scaled;
};
