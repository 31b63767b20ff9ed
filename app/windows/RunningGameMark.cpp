// SPDX-License-Identifier: GPL-2.0-or-later
// Windows only: while the game runs it holds a named mutex, by which its installer and
// uninstaller know that its files are in use and ask the player to close it first. It is made
// before main() runs and Windows closes it as the process ends, however it ends, so it lasts as
// long as the program and its libraries are loaded.
#include <windows.h>

namespace {

[[maybe_unused]] const HANDLE runningMark
    = CreateMutexW(nullptr, FALSE, L"Global\\" FUTAM_RUNNING_MUTEX);

} // namespace
