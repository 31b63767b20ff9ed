// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "RandomSource.h"

#include <QList>

// Hands out the draws a test scripts, in order, and remembers what the game
// asked of it.
class ScriptedRandom : public RandomSource
{
public:
    void seed(unsigned int value) override { seeds.append(value); }

    int next() override
    {
        ++drawsTaken;
        if (draws.isEmpty()) {
            exhausted = true;
            return 0;
        }
        return draws.takeFirst();
    }

    QList<int> draws;
    QList<unsigned int> seeds;
    int drawsTaken = 0;
    bool exhausted = false;
};
