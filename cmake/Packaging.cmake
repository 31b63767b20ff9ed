# SPDX-License-Identifier: GPL-2.0-or-later
# The Debian package: cpack --preset package, after the build of the same preset (see README);
# on Windows the installer, which tools/build-windows makes.
set(CPACK_PACKAGE_VENDOR "Futam developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "betting game with an octopus, a snail and a jaguar")
if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/WindowsInstaller.cmake)
    return()
endif()
set(CPACK_GENERATOR DEB)
# Who answers for the package is the packager's to say; the default is plainly no address.
set(CPACK_PACKAGE_CONTACT "${FUTAM_PACKAGE_MAINTAINER}")
if(FUTAM_HOMEPAGE)
    set(CPACK_PACKAGE_HOMEPAGE_URL "${FUTAM_HOMEPAGE}")
endif()
set(CPACK_PACKAGE_DESCRIPTION "\
Three cartoon animals race along three black lanes in front of an old
photograph of a crowded grandstand, and you bet forints on one of them.
The forints are play money, and every game starts with 1000.")
# Stripped by the script that cpack runs before it packs; CPACK_ variables reach its scripts.
set(CPACK_FUTAM_PROGRAM ${CMAKE_INSTALL_BINDIR}/futam)
set(CPACK_FUTAM_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/CPackPreBuild.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/CPackPostBuild.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Wayland desktops run the game natively only with Qt's Wayland plugin, otherwise through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
include(CPack)
