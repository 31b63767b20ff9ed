// SPDX-License-Identifier: GPL-2.0-or-later
#include "FloorWindow.h"

#include "PlainJpegDecoder.h"
#include "RaceWindowLayout.h"
#include "TForm1.h"

#include <QIcon>
#include <QPainter>
#include <qdrawutil.h>

namespace {

using namespace RaceWindowLayout;

// Paints the whole race window in a single paintEvent(), from pictures that the constructor has
// decoded and places that RaceWindowLayout gives. The controls are only drawn, so nothing here
// reacts to a click. The order of the steps matters: later ones cover earlier ones, and the
// painter's font, pen and brush stay set until a later step changes them.
const QColor DisabledText(128, 128, 128);
const QColor RadioCircle(212, 208, 200);

// A disabled caption, as Windows draws it: gray, with a white copy one pixel below right.
void drawDisabledText(QPainter *painter, const QRect &area, const QString &text)
{
    // White goes first, so that the gray text covers it where the two overlap.
    painter->setPen(White);
    painter->drawText(area.translated(1, 1), Qt::AlignCenter, text);
    painter->setPen(DisabledText);
    painter->drawText(area, Qt::AlignCenter, text);
}

// The upper and the lower half of the stake's arrows.
QRect arrowHalf(bool upper)
{
    // With an odd height such as 21, half is 10 and both parts are 11 high, sharing the middle
    // row; an even height splits exactly.
    const int half = StakeArrows.height() / 2;
    return upper ? StakeArrows.adjusted(0, 0, 0, -half) : StakeArrows.adjusted(0, half, 0, 0);
}

// Shrunk once, as the game's picture boxes shrink it, by averaging areas: a painter's smooth
// transform samples a few pixels only and shows a coarser racer for less work.
QImage shrunkRacer(const QString &resource)
{
    return PlainJpegDecoder::decodeFile(resource).scaled(RacerSize, Qt::IgnoreAspectRatio,
                                                         Qt::SmoothTransformation);
}

} // namespace

FloorWindow::FloorWindow()
    : m_grandstand(PlainJpegDecoder::decodeFile(QStringLiteral(":/pictures/grandstand.jpg"))),
      m_racers { shrunkRacer(QStringLiteral(":/pictures/octopus.jpg")),
                 shrunkRacer(QStringLiteral(":/pictures/snail.jpg")),
                 shrunkRacer(QStringLiteral(":/pictures/jaguar.jpg")) }
{
    setWindowTitle(QStringLiteral("Form1"));
    setWindowIcon(QIcon(QStringLiteral(":/icon/futam-32.png")));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Desktop);
    setPalette(colours);
    setGeometry(QRect(QPoint(0, 0), WindowSize));
}

void FloorWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // This matters for the grandstand, which is stretched to its area here; the racers are drawn
    // at the size they already have.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(Grandstand, m_grandstand);

    // This font serves every text down to the group box's caption.
    painter.setFont(windowFont());
    painter.setPen(White);
    painter.drawText(BalanceArea.topLeft() + QPoint(0, painter.fontMetrics().ascent()),
                     QString::number(TForm1::StartingBalance));
    painter.fillRect(StakeBox, White);
    // The frame comes after the fill, which would otherwise cover it; true draws it sunken.
    qDrawWinPanel(&painter, StakeBox, palette(), true);
    painter.setPen(Black);
    painter.drawText(StakeBox.adjusted(3, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("0"));
    qDrawWinButton(&painter, arrowHalf(true), palette());
    qDrawWinButton(&painter, arrowHalf(false), palette());

    for (int lane = 0; lane < 3; ++lane) {
        const QRect strip(QPoint(LaneLeft, StripTops[lane]), StripSize);
        painter.fillRect(strip, Black);
        qDrawShadePanel(&painter, strip, palette(), false, 1);
        painter.setPen(Black);
        // Black on black: the caption costs its drawing but does not show.
        painter.drawText(strip, Qt::AlignCenter, QStringLiteral("Panel%1").arg(lane + 1));
        painter.drawImage(strip.topLeft(), m_racers[lane]);
        // FinishTops counts from the top of the strip, so the strip's corner is added to get
        // window coordinates. The line comes after the racer and would cover it where they meet.
        const QRect finish(strip.topLeft() + QPoint(FinishLeft, FinishTops[lane]), FinishSize);
        painter.fillRect(finish, Black);
        // One pixel less on each side leaves the black fill showing as a border.
        painter.fillRect(finish.adjusted(1, 1, -1, -1), White);
    }

    painter.fillRect(ChoiceBox, Black);
    // The frame starts 6 pixels below the top of the box, so the caption, aligned to the top, sits
    // across its upper edge.
    qDrawShadeRect(&painter, ChoiceBox.adjusted(0, 6, 0, 0), palette(), true);
    painter.setPen(Black);
    painter.drawText(ChoiceBox.adjusted(8, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("GroupBox1"));
    painter.setFont(captionFont(false));
    const QString names[]
        = { QStringLiteral("Polip"), QStringLiteral("Csiga"), QStringLiteral("Jaguár") };
    for (int lane = 0; lane < 3; ++lane) {
        const QRect choice = Choices[lane];
        painter.fillRect(choice, lane == 0 ? Desktop : Black);
        painter.setPen(Qt::gray);
        painter.setBrush(RadioCircle);
        // The pen draws the outline and the brush fills it. The circle begins 1 pixel from the
        // left and is 12 wide, so a caption starting at 18 clears it.
        painter.drawEllipse(QRect(choice.left() + 1, choice.top() + 2, 12, 12));
        painter.setPen(White);
        painter.drawText(choice.adjusted(18, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         names[lane]);
    }

    qDrawWinButton(&painter, StartButton, palette());
    qDrawWinButton(&painter, NewGameButton, palette());
    // Start is the only caption in italics; the upright font is set again for New Game.
    painter.setFont(captionFont(true));
    drawDisabledText(&painter, StartButton, QStringLiteral("Start"));
    painter.setFont(captionFont(false));
    drawDisabledText(&painter, NewGameButton, QStringLiteral("New Game"));
}
