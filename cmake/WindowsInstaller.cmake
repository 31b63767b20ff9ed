# SPDX-License-Identifier: GPL-2.0-or-later
# The Windows installer, made with NSIS from the template beside this file: a 64-bit Unicode
# installer that puts the game in one folder under Program Files for every user of the machine,
# or upgrades it where it is, with a Start menu shortcut and an entry to uninstall it, and that
# offers to start the game when it is done.
set(CPACK_GENERATOR NSIS)
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
set(CPACK_PACKAGE_NAME Futam)
set(CPACK_PACKAGE_FILE_NAME Futam-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Futam)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Futam)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/COPYING)
# CPack hands the pre-arguments to makensis split at spaces; a define goes into the script whole.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_DISPLAY_NAME Futam)
set(CPACK_NSIS_PACKAGE_NAME Futam)
set(CPACK_NSIS_MUI_ICON ${CMAKE_BINARY_DIR}/app/futam.ico)
set(CPACK_NSIS_MUI_UNIICON ${CMAKE_BINARY_DIR}/app/futam.ico)
set(CPACK_FUTAM_RUNNING_MUTEX ${FUTAM_RUNNING_MUTEX})
set(CPACK_FUTAM_COPYRIGHT "2026 ${FUTAM_COPYRIGHT_HOLDER}; GNU GPL version 2 or later")
set(CPACK_FUTAM_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/CPackStripWindows.cmake)
include(CPack)
