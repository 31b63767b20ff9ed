// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <utility>

// The race window's points and areas in its own coordinates at scale 1, and
// the colours the game draws there, for the tests and the benchmarks that
// look at it.
namespace RaceWindowLayout {

constexpr QColor Black(0, 0, 0);
constexpr QColor White(255, 255, 255);
// The window's background.
constexpr QColor Desktop(0, 128, 128);
// The result and the balance after a race.
constexpr QColor Won(0, 128, 0);
constexpr QColor Lost(255, 0, 0);

constexpr QPoint UpArrow(298 + 8, 57 + 5);
constexpr QPoint Csiga(50 + 3 + 20, 24 + 38 + 8);
constexpr QPoint Start(619 + 37, 137 + 12);
constexpr QPoint NewGame(619 + 37, 168 + 12);
// A player's bet, clicked in this order: the stake up one step, on the snail, and the race
// started.
constexpr QPoint BetClicks[] = { UpArrow, Csiga, Start };
// The lanes' left edge and their tops, upper to lower; a lane is 48 pixels
// high, and its racer's box 73 wide at the start.
constexpr int LaneLeft = 34;
constexpr int StripTops[] = { 231, 285, 337 };
// All three lanes, where the racers move.
constexpr QRect LaneBand(LaneLeft, StripTops[0], 644, StripTops[2] + 48 - StripTops[0]);
// The middle of the upper lane's finish line, white once the first frame is drawn.
constexpr QPoint FinishLine(LaneLeft + 538, StripTops[0] + 24);
constexpr QRect ResultArea(223, 154, 250, 40);
constexpr QRect BalanceArea(218, 24, 150, 13);
// Label1 as the window shows it at rest, sized to the starting balance's text.
constexpr QRect BalanceLabel(218, 24, 24, 13);
constexpr QRect NewGameCaption(619 + 6, 168 + 5, 63, 15);
constexpr QRect StartCaption(619 + 6, 137 + 5, 63, 15);
constexpr QRect SnailBox(LaneLeft, StripTops[1], 73, 48);

// The description's rectangles of the window and its controls, for a program that draws the
// same frame without them.
constexpr QSize WindowSize(702, 431);
constexpr QRect Grandstand(5, 5, 708, 428);
constexpr QSize StripSize(644, 48);
constexpr QSize RacerSize(73, 48);
// Each finish line in its strip; the second stands two pixels higher.
constexpr int FinishLeft = 536;
constexpr int FinishTops[] = { 0, -2, 0 };
constexpr QSize FinishSize(5, 48);
constexpr QRect ChoiceBox(50, 24, 89, 81);
constexpr QRect Choices[] = { { 53, 39, 62, 17 }, { 53, 62, 60, 17 }, { 53, 85, 68, 17 } };
constexpr QRect StartButton(619, 137, 75, 25);
constexpr QRect NewGameButton(619, 168, 75, 25);
constexpr QRect StakeBox(218, 60, 80, 21);
constexpr QRect StakeArrows(298, 57, 16, 24);

// The description's fonts at their pixel sizes, drawn without antialiasing, in the game's own faces
// that stand in for Tahoma and Harrington (assets/fonts/README.md).
inline QFont pixelFont(const QString &family, int pixelSize, bool bold, bool italic)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// The window's, which the balance and the stake take.
inline QFont windowFont()
{
    return pixelFont(QStringLiteral("Futam Tahoma"), 11, false, false);
}

// The choices' and the buttons'; the Start button's is italic.
inline QFont captionFont(bool italic)
{
    return pixelFont(QStringLiteral("Futam Mekanus"), 13, true, italic);
}

inline QFont resultFont()
{
    return pixelFont(QStringLiteral("Futam Mekanus"), 32, true, true);
}

inline int countColour(const QImage &image, QRect area, QColor colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

// What a player sees of the game's state in a picture of the window: a button's caption is black
// while it is enabled, and a closed choice box draws its captions etched, grey on white.
constexpr QColor Etched(128, 128, 128);
constexpr QRect CsigaCaption(50 + 3 + 18, 24 + 38 + 1, 40, 15);

inline bool newGameEnabled(const QImage &window)
{
    return countColour(window, NewGameCaption, Black) > 10;
}

inline bool startEnabled(const QImage &window)
{
    return countColour(window, StartCaption, Black) > 10;
}

// "Nyertél" in green or "Vesztettél" in red beside the animals, once a race has ended.
inline bool resultShown(const QImage &window)
{
    return countColour(window, ResultArea, Won) + countColour(window, ResultArea, Lost) > 20;
}

// The result's colour, Won or Lost, or none while there is no result.
inline QColor resultColour(const QImage &window)
{
    for (const QColor colour : { Won, Lost }) {
        if (countColour(window, ResultArea, colour) > 20)
            return colour;
    }
    return {};
}

inline bool choicesOpen(const QImage &window)
{
    return countColour(window, CsigaCaption, White) > 10
        && countColour(window, CsigaCaption, Etched) == 0;
}

// The first pixel of the three lanes that is not as the game draws them, or
// nothing: each strip black, and its finish line white within a black outline.
inline QString laneFault(const QImage &window)
{
    QList<std::pair<QPoint, QColor>> expected;
    for (const int top : StripTops) {
        const int middle = top + 24;
        expected.append({ QPoint(LaneLeft + 300, middle), Black });
        expected.append({ QPoint(LaneLeft + 536, middle), Black });
        for (int x = 537; x <= 539; ++x)
            expected.append({ QPoint(LaneLeft + x, middle), White });
        expected.append({ QPoint(LaneLeft + 540, middle), Black });
    }
    for (const auto &[at, colour] : expected) {
        const QColor seen = window.pixelColor(at);
        if (seen != colour)
            return QStringLiteral("(%1, %2) is %3, not %4")
                .arg(at.x())
                .arg(at.y())
                .arg(seen.name(), colour.name());
    }
    return {};
}

} // namespace RaceWindowLayout
