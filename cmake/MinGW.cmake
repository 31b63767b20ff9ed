# SPDX-License-Identifier: GPL-2.0-or-later
# Cross-builds for 64-bit Windows with Debian's MinGW-w64. Qt needs the posix thread model (its
# std::thread and std::mutex), hence the -posix compilers. Libraries and packages are looked up
# only below the MinGW root and the prefixes given in CMAKE_PREFIX_PATH, never in the host's.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(futam_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${futam_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${futam_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${futam_mingw}-windres)
# The prefixes of the cross-built libraries are roots too, so that what they hold is found.
set(CMAKE_FIND_ROOT_PATH /usr/${futam_mingw} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
