#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

// The race window's points and areas in its own coordinates at scale 1, and
// the colours the game draws there.
namespace RaceWindowLayout {

inline const QColor Black(0, 0, 0);
inline const QColor White(255, 255, 255);
inline const QColor Won(0, 128, 0);
inline const QColor Lost(255, 0, 0);

constexpr QPoint UpArrow(298 + 8, 57 + 5);
constexpr QPoint Csiga(50 + 3 + 20, 24 + 38 + 8);
constexpr QPoint Start(619 + 37, 137 + 12);
constexpr QPoint NewGame(619 + 37, 168 + 12);
// The middle of the upper lane's finish line, white once the first frame is drawn.
constexpr QPoint FinishLine(34 + 538, 231 + 24);
constexpr QRect ResultArea(223, 154, 250, 40);
constexpr QRect BalanceArea(218, 24, 150, 13);
constexpr QRect NewGameCaption(619 + 6, 168 + 5, 63, 15);
constexpr QRect StartCaption(619 + 6, 137 + 5, 63, 15);
constexpr QRect SnailBox(34, 285, 73, 48);
constexpr int StripTops[] = { 231, 285, 337 };

inline int countColour(const QImage &image, QRect area, QColor colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

} // namespace RaceWindowLayout
