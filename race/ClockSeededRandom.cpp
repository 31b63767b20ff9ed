/*
 * Forwards to the C runtime's generator, whose state all instances share.
 */
#include "ClockSeededRandom.h"

#include <cstdlib>

void ClockSeededRandom::seed(unsigned int value)
{
    std::srand(value);
}

int ClockSeededRandom::next()
{
    return std::rand();
}
