// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

#include <array>

// The race window's first frame drawn by one widget without a child: the four pictures decoded
// with plain libjpeg before the window shows (the racers shrunk to their boxes then, the
// grandstand stretched as it is painted), the strips, the frames of the controls and every
// caption, each in the window's font for it. The least work that shows this frame with Qt
// Widgets, against which the game's start is measured.
class FloorWindow : public QWidget
{
    Q_OBJECT

public:
    FloorWindow();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_grandstand;
    std::array<QImage, 3> m_racers;
};
