// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "AtSpiClient.h"

#include <QList>
#include <QString>

// The game's window "Form1" as a screen reader finds it on the accessibility
// bus: its tree of controls, each known by its name and its parent's, and a
// whole game played through the bus alone.
class AccessibleRaceWindow
{
public:
    using Node = AtSpiClient::Node;

    // One object of the window's tree, with the name of the object holding it.
    struct Entry
    {
        Node node;
        QString name;
        QString parent;
    };

    explicit AccessibleRaceWindow(const AtSpiClient &atspi) : m_atspi(atspi) { }

    // Looks for the window among the applications on the bus and reads its
    // tree; false while it is not there.
    bool find();
    Node window() const { return m_window; }
    const QList<Entry> &tree() const { return m_tree; }
    Node control(const QString &parent, const QString &name) const;
    bool isOnTheBus() const;

    // From a bet open with nothing chosen: bets 150 on the snail (one step
    // up, then a value between steps), races, and checks the result and the
    // balance, which it leaves in *result ("Nyertél" or "Vesztettél"). A
    // failed check is recorded with QTest and ends the game early.
    void betAndRace(QString *result) const;
    // New Game after a race: the choice and the stake are cleared, the bet open.
    void startNewGame() const;

private:
    const AtSpiClient &m_atspi;
    Node m_window;
    QList<Entry> m_tree;
};
