// SPDX-License-Identifier: GPL-2.0-or-later
#include "ReadOnlyTextInterface.h"

// Derives substrings and length from the one text a subclass supplies, and reports an empty range
// for every selection index.
void ReadOnlyTextInterface::selection(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

QString ReadOnlyTextInterface::text(int startOffset, int endOffset) const
{
    return wholeText().mid(startOffset, endOffset - startOffset);
}

int ReadOnlyTextInterface::characterCount() const
{
    return int(wholeText().size());
}
