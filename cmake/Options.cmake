# SPDX-License-Identifier: GPL-2.0-or-later
# Every setting a builder may give, in one place; the summary at the end of configuring lists them,
# and what a part that is on could not find.
include(FeatureSummary)

# A newer compiler's new warnings must not stop a player's build; the test presets and CI turn
# this on, so that a warning in our own code fails there.
option(FUTAM_WERROR "Treat compiler warnings as errors" OFF)
option(FUTAM_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(FUTAM_DPKG_BUILDFLAGS "Build with the flags of dpkg-buildflags, as a Debian package is" OFF)
# The tests need the tools that "tools/install-deps --test" installs; the presets turn them on.
option(BUILD_TESTING "Build the tests" OFF)
option(FUTAM_PROGRAM_TESTS
    "With the tests, also those of the real program (needs xcb, xcb-damage, weston, Qt Test and DBus)" ON)
set(FUTAM_WINDOWS_BUILD "" CACHE PATH
    "The Windows build (build-windows) whose program and installer the windows tests run")
option(FUTAM_BENCHMARKS "Build the benchmarks (needs libbenchmark-dev and the real program's tests' harness)"
    OFF)

# What a packager may name; the game has no address of its own.
# Named in the help's About and the Windows program's properties; a packager who distributes the
# game under another name gives it here.
set(FUTAM_COPYRIGHT_HOLDER "Futam developers" CACHE STRING "The copyright holder the game names")
set(FUTAM_PACKAGE_MAINTAINER "Futam developers <futam@example.invalid>" CACHE STRING
    "The Debian package's Maintainer field: a name and a mail address in angle brackets")
set(FUTAM_HOMEPAGE "" CACHE STRING "The game's homepage, for the metainfo and the package; none if empty")
set(FUTAM_SCREENSHOT_URL "" CACHE STRING "Address of a screenshot for the metainfo; none if empty")
# A Debian package refers to the full texts in /usr/share/common-licenses instead of carrying them.
option(FUTAM_INSTALL_LICENCE_TEXTS "Install the full texts of the GPL-2 and LGPL-2.1 too" ON)

add_feature_info(Werror FUTAM_WERROR "compiler warnings are errors")
add_feature_info(Sanitizers FUTAM_SANITIZE "AddressSanitizer and UndefinedBehaviorSanitizer")
add_feature_info(DpkgBuildFlags FUTAM_DPKG_BUILDFLAGS "the flags of dpkg-buildflags")
add_feature_info(Tests BUILD_TESTING "the tests")
add_feature_info(ProgramTests FUTAM_PROGRAM_TESTS "the real program's tests, with the tests")
add_feature_info(WindowsTests FUTAM_WINDOWS_BUILD "the Windows program's tests under Wine")
add_feature_info(Benchmarks FUTAM_BENCHMARKS "the benchmarks in bench/")
add_feature_info(LicenceTexts FUTAM_INSTALL_LICENCE_TEXTS "the full licence texts installed")
