// SPDX-License-Identifier: GPL-2.0-or-later
// The sanitizer build only. When its X server dies or it is killed as a client,
// Qt ends the game with exit() from its event loop and the application is
// never destroyed; what fontconfig holds for the built-in fonts is then left,
// and LeakSanitizer would report it at every such end. It is not the game's
// leak: the build carries the suppression itself, with the slow unwinder that
// reaches through fontconfig, which has no frame pointers.

// NOLINTNEXTLINE(bugprone-reserved-identifier): the name LeakSanitizer calls.
extern "C" const char *__lsan_default_suppressions()
{
    // Fontconfig 2.17 also loses a block of its configuration's as it loads it, and Qt 6.11
    // leaves its X connection on a dead server (tests/lsan.supp says more of each).
    return "leak:QFontconfigDatabase::addApplicationFont\n"
           "leak:XML_ParseBuffer\n"
           "leak:QXcbBasicConnection::QXcbBasicConnection\n";
}

// NOLINTNEXTLINE(bugprone-reserved-identifier): the name LeakSanitizer calls.
extern "C" const char *__lsan_default_options()
{
    return "fast_unwind_on_malloc=0:print_suppressions=0";
}
