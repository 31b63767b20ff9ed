// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "RandomSource.h"

// The C runtime's generator, std::srand and std::rand, as the game has always used it. It does
// not seed itself: the window seeds it with the clock when it is built.
class CRuntimeRandom : public RandomSource
{
public:
    void seed(unsigned int value) override;
    int next() override;
};
