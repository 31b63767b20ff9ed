// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// With its memory or address space used up (ulimit -v), the game can neither
// go on nor show a message box, which itself needs memory: a failed allocation
// ends it with one line and a failure code instead of a crash or an abort.
namespace OutOfMemory {

// Makes every failed allocation through new, any std::bad_alloc that no
// handler takes, and Qt's warnings that it went on without memory it needed,
// end the program; and keeps the address space for what the game uses. Call it
// first thing, before any thread is started and before any other message handler.
void install();
// Ends the program with the line.
[[noreturn]] void exit();

} // namespace OutOfMemory
