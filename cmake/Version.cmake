# SPDX-License-Identifier: GPL-2.0-or-later
# The version is project()'s alone: the program has it from a generated header (target version),
# the metainfo, the Windows resource and the file names from CMake. The Debian changelog must
# carry it as its own text, so configuring stops where the two part.
configure_file(${CMAKE_CURRENT_LIST_DIR}/Version.h.in ${PROJECT_BINARY_DIR}/generated/Version.h @ONLY)
add_library(version INTERFACE)
target_include_directories(version INTERFACE ${PROJECT_BINARY_DIR}/generated)

file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog futam_changelog_top LIMIT_COUNT 1)
if(NOT futam_changelog_top MATCHES "^futam \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "packaging/changelog begins with \"${futam_changelog_top}\", "
        "not with version ${PROJECT_VERSION} of project(): add its entry")
endif()
