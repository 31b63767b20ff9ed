// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// Where the racers' steps come from. The game uses the C runtime's generator;
// tests script every draw.
class RandomSource
{
public:
    virtual ~RandomSource() = default;

    virtual void seed(unsigned int value) = 0;
    // A non-negative integer.
    virtual int next() = 0;
};
