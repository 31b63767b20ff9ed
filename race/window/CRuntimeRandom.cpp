// SPDX-License-Identifier: GPL-2.0-or-later
#include "CRuntimeRandom.h"

#include <cstdlib>

// Forwards to the C library's generator, whose state the whole process shares.
void CRuntimeRandom::seed(unsigned int value)
{
    std::srand(value);
}

int CRuntimeRandom::next()
{
    return std::rand();
}
