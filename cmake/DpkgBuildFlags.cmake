# SPDX-License-Identifier: GPL-2.0-or-later
# The compiler and linker flags that Debian builds its packages with, as dpkg-buildflags gives
# them: fortify, stack protector, PIE, relro and, as a package asks for with hardening=+all, now.
# A packager who exports DEB_BUILD_MAINT_OPTIONS (or the flags themselves, as debhelper does)
# has that honoured.
if(NOT FUTAM_DPKG_BUILDFLAGS)
    return()
endif()

find_program(FUTAM_DPKG_BUILDFLAGS_PROGRAM dpkg-buildflags REQUIRED)
if(DEFINED ENV{DEB_BUILD_MAINT_OPTIONS})
    set(maintainer_options "$ENV{DEB_BUILD_MAINT_OPTIONS}")
else()
    set(maintainer_options "hardening=+all")
endif()

# dpkg-buildflags maps the folder it runs in to "." in file names (reproducible=+fixfilepath),
# so it runs in the source folder.
function(futam_dpkg_buildflag name out)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=${maintainer_options}"
            ${FUTAM_DPKG_BUILDFLAGS_PROGRAM} --get ${name}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

futam_dpkg_buildflag(CPPFLAGS cppflags)
futam_dpkg_buildflag(CXXFLAGS cxxflags)
futam_dpkg_buildflag(LDFLAGS ldflags)
# The generated sources (moc, uic, rcc) lie in the build folder; when that is not inside the
# source folder, its name must not reach the program either.
cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${PROJECT_BINARY_DIR}" NORMALIZE build_inside_source)
if(NOT build_inside_source)
    string(APPEND cxxflags " -ffile-prefix-map=${PROJECT_BINARY_DIR}=build")
endif()
string(APPEND CMAKE_CXX_FLAGS " ${cppflags} ${cxxflags}")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${ldflags}")
message(STATUS "dpkg-buildflags (${maintainer_options}): ${cppflags} ${cxxflags} ${ldflags}")
