# SPDX-License-Identifier: GPL-2.0-or-later
# Run by cpack on the files it is about to put in the Windows installer: strips the program and
# every library, the compiler's runtime and Qt's included, which come with their symbols.
file(GLOB_RECURSE binaries "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.exe"
    "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.dll")
foreach(binary IN LISTS binaries)
    execute_process(COMMAND ${CPACK_FUTAM_STRIP} --strip-unneeded "${binary}"
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
