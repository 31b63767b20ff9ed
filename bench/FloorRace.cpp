// SPDX-License-Identifier: GPL-2.0-or-later
#include "FloorRace.h"

#include "FloorApplication.h"
#include "FloorRacer.h"
#include "PlainJpegDecoder.h"

#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QMouseEvent>
#include <QPainter>

#include <cstdlib>
#include <ctime>

namespace {

const QColor Teal(0, 128, 128);
const int StripTops[] = { 231, 285, 337 };
const int FinishTops[] = { 0, -2, 0 };
const char *const Pictures[]
    = { ":/pictures/octopus.jpg", ":/pictures/snail.jpg", ":/pictures/jaguar.jpg" };
const QRect StartButton(619, 137, 75, 25);
const QPoint Result(223, 154);
const QPoint Balance(218, 24);
const int FinishLeft = 536;
const int StepCount = 15;
const int Stake = 50;
const int BetLane = 1;

QImage decode(const char *resource)
{
    QFile file(QString::fromLatin1(resource));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The picture %s is missing", resource);
    const QByteArray stream = file.readAll();
    return PlainJpegDecoder::decodeImage(
        reinterpret_cast<const unsigned char *>(stream.constData()), std::size_t(stream.size()));
}

} // namespace

FloorRace::FloorRace() : m_resultFont(FloorApplication::resultFont())
{
    setWindowTitle(QStringLiteral("Form1"));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Teal);
    setPalette(colours);
    setGeometry(0, 0, 702, 431);

    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    for (int lane = 0; lane < 3; ++lane) {
        auto *strip = new QFrame(this);
        strip->setFrameStyle(QFrame::Panel | QFrame::Raised);
        strip->setLineWidth(1);
        strip->setPalette(black);
        strip->setAutoFillBackground(true);
        strip->setGeometry(34, StripTops[lane], 644, 48);
        m_racers[lane] = new FloorRacer(decode(Pictures[lane]), strip);
        auto *finish = new QWidget(strip);
        finish->setPalette(white);
        finish->setAutoFillBackground(true);
        finish->setGeometry(FinishLeft, FinishTops[lane], 5, 48);
    }

    // Any program may load the result's font before the race, as the game does when it sizes its
    // result label: the race itself then only draws it.
    QFontMetrics(m_resultFont).height();
    std::srand(unsigned(std::time(nullptr)));
    m_timer.setInterval(20);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &FloorRace::tick);
}

void FloorRace::mousePressEvent(QMouseEvent *event)
{
    if (StartButton.contains(event->position().toPoint()) && m_result.isEmpty())
        m_timer.start();
}

void FloorRace::tick()
{
    for (FloorRacer *racer : m_racers)
        racer->move(racer->x() + std::rand() % StepCount, racer->y());
    for (int lane = 0; lane < 3; ++lane) {
        if (m_racers[lane]->x() <= FinishLeft)
            continue;
        m_timer.stop();
        const bool won = lane == BetLane;
        m_result = won ? QStringLiteral("Nyertél") : QStringLiteral("Vesztettél");
        m_colour = won ? QColor(0, 128, 0) : QColor(255, 0, 0);
        m_balance = QString::number(won ? 1000 + Stake : 1000 - Stake)
            + QStringLiteral(" Forintod maradt");
        update(QRect(Balance, QSize(300, 20)));
        update(QRect(Result, QSize(300, 45)));
        return;
    }
}

void FloorRace::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(m_colour);
    painter.setFont(FloorApplication::windowFont());
    painter.drawText(Balance + QPoint(0, painter.fontMetrics().ascent()), m_balance);
    painter.setFont(m_resultFont);
    painter.drawText(Result + QPoint(0, painter.fontMetrics().ascent()), m_result);
}
