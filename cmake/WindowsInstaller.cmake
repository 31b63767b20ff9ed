# SPDX-License-Identifier: GPL-2.0-or-later
# The Windows installer, made with NSIS: a 64-bit Unicode installer that puts the game in one
# folder under Program Files for every user of the machine, with a Start menu shortcut and an
# entry to uninstall it, and that offers to start the game when it is done.
set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_NAME Futam)
set(CPACK_PACKAGE_FILE_NAME Futam-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Futam)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Futam)
set(CPACK_PACKAGE_EXECUTABLES futam Futam)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/COPYING)
# CPack hands the pre-arguments to makensis split at spaces; a define goes into the script whole.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_DISPLAY_NAME Futam)
set(CPACK_NSIS_PACKAGE_NAME Futam)
set(CPACK_NSIS_INSTALLED_ICON_NAME futam.exe)
set(CPACK_NSIS_MUI_ICON ${CMAKE_BINARY_DIR}/app/futam.ico)
set(CPACK_NSIS_MUI_UNIICON ${CMAKE_BINARY_DIR}/app/futam.ico)
set(CPACK_NSIS_MUI_FINISHPAGE_RUN futam.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# CPack's uninstaller removes the game's own key but leaves the vendor's key above it, empty.
set(futam_key "Software\\\\${CPACK_PACKAGE_VENDOR}")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "
  DeleteRegKey SHCTX '${futam_key}\\\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}'
  DeleteRegKey /ifempty SHCTX '${futam_key}'")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_FUTAM_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/CPackStripWindows.cmake)
include(CPack)
