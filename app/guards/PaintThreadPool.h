// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// Qt stretches pictures and fills large areas with the help of its global
// thread pool, and waits for its helpers. Where no thread can be made (a tight
// ulimit -v), a helper never runs and the window stays black for good. Here
// the pool is held to one helper, made at once and kept for the whole run, so
// that no later paint waits on a thread that cannot be made.
// Qt 6.8 paints with a pool of its own instead, of up to eight helpers, each
// with a stack and a memory arena of its own; under ulimit -v 500 MB the game
// then lost its window and never ended. That pool is turned off, so that Qt
// paints on the game's own thread.
namespace PaintThreadPool {

constexpr int TimeoutMs = 5000;

// Call it before the application is built.
void keepQtPaintingOnOneThread();

// Call it once the application is built. Where the helper cannot be started, the game ends as
// with a failed allocation (OutOfMemory).
void holdToOneThread(int timeoutMs = TimeoutMs);

} // namespace PaintThreadPool
