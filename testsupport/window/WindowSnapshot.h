// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "RaceWindowDriver.h"

#include <QStringList>

#include <array>

// Everything a player or the rules can observe of the race window at one
// moment, to tell whether an event changed anything at all.
struct WindowSnapshot
{
    // Copies values and keeps no link to the window, so a shot taken before an event can be
    // compared with one taken after it. Reading clicks nothing and takes no draw.
    static WindowSnapshot of(const RaceWindowDriver &game)
    {
        WindowSnapshot shot;
        shot.balance = game.form->balance();
        shot.winLane = game.form->winLane();
        shot.timerActive = game.form->timer().isActive();
        // Shows an event that drew a number but left the window looking the same.
        shot.drawsTaken = game.random->drawsTaken;
        shot.stake = game.upDown()->position();
        shot.stakeText = game.stakeEdit()->text();
        shot.balanceText = game.balanceLabel()->text();
        shot.balanceColour = game.balanceLabel()->fontColour();
        shot.resultText = game.resultLabel()->text();
        shot.resultColour = game.resultLabel()->fontColour();
        // Qt's isEnabled() is also false when a parent widget is disabled.
        shot.upDownEnabled = game.upDown()->isEnabled();
        shot.choiceBoxEnabled = game.choiceBox()->isEnabled();
        shot.startEnabled = game.startButton()->isEnabled();
        shot.newGameEnabled = game.newGameButton()->isEnabled();
        for (int lane = 1; lane <= 3; ++lane) {
            shot.checked[lane - 1] = game.choice(lane)->isChecked();
            shot.racers[lane - 1] = game.racer(lane)->pos();
        }
        return shot;
    }

    // Compares every field, so a new one joins by itself, but of() must fill it: left at its
    // default it would be equal in all shots.
    bool operator==(const WindowSnapshot &) const = default;

    QString describe() const
    {
        QStringList racerText;
        for (int lane = 0; lane < 3; ++lane)
            racerText << QStringLiteral("(%1,%2)").arg(racers[lane].x()).arg(racers[lane].y());
        // Each arg() fills the lowest markers still open, so the calls must keep the order of the
        // numbers; the one with five texts fills %6 to %10. Flags print as 0 or 1: "checked 010"
        // means lane 2 is chosen.
        return QStringLiteral("balance %1, win lane %2, timer %3, draws %4, stake %5 \"%6\", "
                              "label \"%7\" %8, result \"%9\" %10, enabled: stake %11 choices %12 "
                              "start %13 new game %14, checked %15%16%17, racers %18")
            .arg(balance)
            .arg(winLane)
            .arg(timerActive)
            .arg(drawsTaken)
            .arg(stake)
            .arg(stakeText, balanceText, balanceColour.name(), resultText, resultColour.name())
            .arg(upDownEnabled)
            .arg(choiceBoxEnabled)
            .arg(startEnabled)
            .arg(newGameEnabled)
            .arg(checked[0])
            .arg(checked[1])
            .arg(checked[2])
            .arg(racerText.join(QLatin1Char(' ')));
    }

    int balance = 0;
    int winLane = 0;
    bool timerActive = false;
    // Counted since the driver was built, not since the last tick.
    int drawsTaken = 0;
    int stake = 0;
    QString stakeText;
    QString balanceText;
    QColor balanceColour;
    QString resultText;
    QColor resultColour;
    bool upDownEnabled = false;
    bool choiceBoxEnabled = false;
    bool startEnabled = false;
    bool newGameEnabled = false;
    // Index 0 is lane 1, here and in racers.
    std::array<bool, 3> checked {};
    std::array<QPoint, 3> racers {};
};
