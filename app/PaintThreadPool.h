// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// Qt stretches pictures and fills large areas with the help of its global
// thread pool, and waits for its helpers. Where no thread can be made (a tight
// ulimit -v), a helper never runs and the window stays black for good. Here
// the pool is held to one helper, made at once and kept for the whole run, so
// that no later paint waits on a thread that cannot be made.
namespace PaintThreadPool {

constexpr int ExitCode = 1;
constexpr int TimeoutMs = 5000;

// Call it once the application is built. False, after one line on stderr,
// when the helper could not be started.
bool prepare(int timeoutMs = TimeoutMs);

} // namespace PaintThreadPool
