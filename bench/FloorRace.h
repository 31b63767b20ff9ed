// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QTimer>
#include <QWidget>

#include <array>

class FloorRacer;

// The least a race needs: three opaque racer boxes moved by random steps of 0 to 14 pixels every
// 20 ms over three bevelled black strips, from a click where the Start button is until the first
// passes its finish line; then the result and the balance, in the window's fonts. On a win of the
// second lane the result is green, otherwise red, as the game shows it for a bet on the snail.
class FloorRace : public QWidget
{
    Q_OBJECT

public:
    FloorRace();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void tick();

    QTimer m_timer;
    std::array<FloorRacer *, 3> m_racers {};
    QString m_result;
    QString m_balance;
    QColor m_colour = Qt::white;
    QFont m_resultFont;
};
