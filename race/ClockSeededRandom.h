#pragma once

#include "RandomSource.h"

// The C runtime's pseudo-random generator, as the game has always used it.
class ClockSeededRandom : public RandomSource
{
public:
    void seed(unsigned int value) override;
    int next() override;
};
