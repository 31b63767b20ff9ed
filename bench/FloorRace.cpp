// SPDX-License-Identifier: GPL-2.0-or-later
#include "FloorRace.h"

#include "FloorRacer.h"
#include "PlainJpegDecoder.h"
#include "RaceWindowLayout.h"
#include "TForm1.h"

#include <QFontMetrics>
#include <QFrame>
#include <QMouseEvent>
#include <QPainter>

#include <cstdlib>
#include <ctime>

namespace {

using namespace RaceWindowLayout;

// Runs one race in one window. The constructor gives each lane a strip holding a racer and a
// finish line, a click starts the timer, and tick() moves the racers until one is past the line.
// It then stores the result, the colour and the balance, which paintEvent() draws on the window
// itself. An empty m_result also means that no race has ended yet, so a window runs a single race.
// The pictures stand in lane order.
const QString Pictures[]
    = { QStringLiteral(":/pictures/octopus.jpg"), QStringLiteral(":/pictures/snail.jpg"),
        QStringLiteral(":/pictures/jaguar.jpg") };
// One step of the stake's arrows, on the snail.
const int Stake = 50;
// Lanes count from 0, so 1 is the second picture and the second strip.
const int BetLane = 1;
// Room for the longest balance and result.
const QSize BalanceRoom(300, 20);
const QSize ResultRoom(300, 45);

} // namespace

FloorRace::FloorRace()
    : m_balance(QString::number(TForm1::StartingBalance)),
      m_resultFont(resultFont())
{
    setWindowTitle(QStringLiteral("Form1"));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Desktop);
    setPalette(colours);
    setGeometry(QRect(QPoint(0, 0), WindowSize));

    QPalette black = palette();
    black.setColor(QPalette::Window, Black);
    QPalette white = palette();
    white.setColor(QPalette::Window, White);
    for (int lane = 0; lane < 3; ++lane) {
        auto *strip = new QFrame(this);
        strip->setFrameStyle(QFrame::Panel | QFrame::Raised);
        strip->setLineWidth(1);
        strip->setPalette(black);
        strip->setAutoFillBackground(true);
        strip->setGeometry(QRect(QPoint(LaneLeft, StripTops[lane]), StripSize));
        m_racers[lane] = new FloorRacer(PlainJpegDecoder::decodeFile(Pictures[lane]), strip);
        // Made after the racer, the finish line lies above it among the strip's children, and the
        // racer passes beneath.
        auto *finish = new QWidget(strip);
        finish->setPalette(white);
        finish->setAutoFillBackground(true);
        finish->setGeometry(QRect(QPoint(FinishLeft, FinishTops[lane]), FinishSize));
    }

    // Any program may load the result's font before the race, as the game does when it sizes its
    // result label: the race itself then only draws it.
    QFontMetrics(m_resultFont).height();
    std::srand(unsigned(std::time(nullptr)));
    m_timer.setInterval(TForm1::TimerInterval);
    // Qt's default coarse timers may be off by some 5 percent, which would change the pace of the
    // race.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &FloorRace::tick);
}

void FloorRace::mousePressEvent(QMouseEvent *event)
{
    // The result is still empty during a race, so another click then only restarts the current
    // interval; the racers keep their places.
    if (StartButton.contains(event->position().toPoint()) && m_result.isEmpty())
        m_timer.start();
}

void FloorRace::tick()
{
    // All three move before any is checked. The remainder can be 0, so a racer may stand still for
    // a tick.
    for (FloorRacer *racer : m_racers)
        racer->move(racer->x() + std::rand() % TForm1::StepCount, racer->y());
    // The racer's left edge must be beyond FinishLeft; being exactly on it is not enough. If lanes
    // 0 and 1 pass in the same tick, lane 0 is found first and the bet on lane 1 is lost.
    for (int lane = 0; lane < 3; ++lane) {
        if (m_racers[lane]->x() <= FinishLeft)
            continue;
        m_timer.stop();
        const bool won = lane == BetLane;
        m_result = won ? QStringLiteral("Nyertél") : QStringLiteral("Vesztettél");
        m_colour = won ? Won : Lost;
        m_balance = QString::number(TForm1::StartingBalance + (won ? Stake : -Stake))
            + QStringLiteral(" Forintod maradt");
        // Only these two areas are repainted, so text reaching beyond them would be cut off. They
        // share their corners with the texts in paintEvent().
        update(QRect(BalanceArea.topLeft(), BalanceRoom));
        update(QRect(ResultArea.topLeft(), ResultRoom));
        return;
    }
}

void FloorRace::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // One pen serves both texts, so the balance takes the result's colour as well.
    painter.setPen(m_colour);
    painter.setFont(windowFont());
    // drawText() at a point takes the baseline; adding the ascent puts the top of the text at the
    // top of the area.
    painter.drawText(BalanceArea.topLeft() + QPoint(0, painter.fontMetrics().ascent()), m_balance);
    painter.setFont(m_resultFont);
    painter.drawText(ResultArea.topLeft() + QPoint(0, painter.fontMetrics().ascent()), m_result);
}
