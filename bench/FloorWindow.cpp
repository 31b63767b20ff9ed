// SPDX-License-Identifier: GPL-2.0-or-later
#include "FloorWindow.h"

#include "FloorApplication.h"
#include "PlainJpegDecoder.h"

#include <QFile>
#include <QIcon>
#include <QPainter>
#include <qdrawutil.h>

namespace {

const QColor Teal(0, 128, 128);
const QRect Grandstand(5, 5, 708, 428);
const int StripTops[] = { 231, 285, 337 };
const int FinishTops[] = { 0, -2, 0 };
const QSize Strip(644, 48);
const QSize Racer(73, 48);
const int StripLeft = 34;
const int FinishLeft = 536;
const QRect GroupBox(50, 24, 89, 81);
const QRect Choices[] = { { 53, 39, 62, 17 }, { 53, 62, 60, 17 }, { 53, 85, 68, 17 } };
const QRect StartButton(619, 137, 75, 25);
const QRect NewGameButton(619, 168, 75, 25);
const QRect Stake(218, 60, 80, 21);
const QRect Arrows(298, 57, 16, 24);

QImage decode(const QString &resource)
{
    QFile file(resource);
    file.open(QIODevice::ReadOnly);
    const QByteArray stream = file.readAll();
    return PlainJpegDecoder::decodeImage(
        reinterpret_cast<const unsigned char *>(stream.constData()), std::size_t(stream.size()));
}

// A disabled caption, as Windows draws it: gray, with a white copy one pixel below right.
void drawDisabledText(QPainter *painter, const QRect &area, const QString &text)
{
    painter->setPen(Qt::white);
    painter->drawText(area.translated(1, 1), Qt::AlignCenter, text);
    painter->setPen(QColor(128, 128, 128));
    painter->drawText(area, Qt::AlignCenter, text);
}

} // namespace

FloorWindow::FloorWindow()
    : m_grandstand(decode(QStringLiteral(":/pictures/grandstand.jpg"))),
      m_racers { decode(QStringLiteral(":/pictures/octopus.jpg")),
                 decode(QStringLiteral(":/pictures/snail.jpg")),
                 decode(QStringLiteral(":/pictures/jaguar.jpg")) }
{
    setWindowTitle(QStringLiteral("Form1"));
    setWindowIcon(QIcon(QStringLiteral(":/icon/futam-32.png")));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Teal);
    setPalette(colours);
    setGeometry(0, 0, 702, 431);
}

void FloorWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(Grandstand, m_grandstand);

    painter.setFont(FloorApplication::windowFont());
    painter.setPen(Qt::white);
    painter.drawText(QPoint(218, 24 + painter.fontMetrics().ascent()), QStringLiteral("1000"));
    painter.fillRect(Stake, Qt::white);
    qDrawWinPanel(&painter, Stake, palette(), true);
    painter.setPen(Qt::black);
    painter.drawText(Stake.adjusted(3, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("0"));
    qDrawWinButton(&painter, Arrows.adjusted(0, 0, 0, -12), palette());
    qDrawWinButton(&painter, Arrows.adjusted(0, 12, 0, 0), palette());

    for (int lane = 0; lane < 3; ++lane) {
        const QRect strip(QPoint(StripLeft, StripTops[lane]), Strip);
        painter.fillRect(strip, Qt::black);
        qDrawShadePanel(&painter, strip, palette(), false, 1);
        painter.setPen(Qt::black);
        painter.drawText(strip, Qt::AlignCenter, QStringLiteral("Panel%1").arg(lane + 1));
        painter.drawImage(QRect(strip.topLeft(), Racer), m_racers[lane]);
        const QRect finish(strip.topLeft() + QPoint(FinishLeft, FinishTops[lane]), QSize(5, 48));
        painter.fillRect(finish, Qt::black);
        painter.fillRect(finish.adjusted(1, 1, -1, -1), Qt::white);
    }

    painter.fillRect(GroupBox, Qt::black);
    qDrawShadeRect(&painter, GroupBox.adjusted(0, 6, 0, 0), palette(), true);
    painter.setPen(Qt::black);
    painter.drawText(GroupBox.adjusted(8, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("GroupBox1"));
    painter.setFont(FloorApplication::captionFont(false));
    const QString names[]
        = { QStringLiteral("Polip"), QStringLiteral("Csiga"), QStringLiteral("Jaguár") };
    for (int lane = 0; lane < 3; ++lane) {
        const QRect choice = Choices[lane];
        painter.fillRect(choice, lane == 0 ? Teal : QColor(Qt::black));
        painter.setPen(Qt::gray);
        painter.setBrush(QColor(212, 208, 200));
        painter.drawEllipse(QRect(choice.left() + 1, choice.top() + 2, 12, 12));
        painter.setPen(Qt::white);
        painter.drawText(choice.adjusted(18, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         names[lane]);
    }

    qDrawWinButton(&painter, StartButton, palette());
    qDrawWinButton(&painter, NewGameButton, palette());
    painter.setFont(FloorApplication::captionFont(true));
    drawDisabledText(&painter, StartButton, QStringLiteral("Start"));
    painter.setFont(FloorApplication::captionFont(false));
    drawDisabledText(&painter, NewGameButton, QStringLiteral("New Game"));
}
