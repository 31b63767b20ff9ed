# SPDX-License-Identifier: GPL-2.0-or-later
# Configures the sources as a packager who gives the game a homepage, a screenshot and a
# maintainer, and checks that the metainfo carries the two addresses and still validates, and
# that the package's fields get all three.
# Usage: cmake -DSOURCE_DIR=... -DWORK_DIR=... -DAPPSTREAMCLI=... -P CheckPackagerSettings.cmake
set(homepage "https://futam.example.org/")
set(screenshot "https://futam.example.org/race.png")
set(maintainer "Jane Packager <jane@example.org>")
file(REMOVE_RECURSE "${WORK_DIR}")
execute_process(
    COMMAND ${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${WORK_DIR}" -DFUTAM_BENCHMARKS=OFF
        "-DFUTAM_HOMEPAGE=${homepage}" "-DFUTAM_SCREENSHOT_URL=${screenshot}"
        "-DFUTAM_PACKAGE_MAINTAINER=${maintainer}"
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

set(metainfo "${WORK_DIR}/app/hu.futam.Futam.metainfo.xml")
file(READ "${metainfo}" text)
foreach(expected "<url type=\"homepage\">${homepage}</url>" "<image>${screenshot}</image>")
    string(FIND "${text}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "The metainfo lacks ${expected}:\n${text}")
    endif()
endforeach()
execute_process(COMMAND ${APPSTREAMCLI} validate --no-net "${metainfo}"
    OUTPUT_VARIABLE validation ERROR_VARIABLE validation RESULT_VARIABLE failed)
if(failed OR validation MATCHES "(^|\n)(W|E):")
    message(FATAL_ERROR "appstreamcli does not accept the metainfo:\n${validation}")
endif()

file(READ "${WORK_DIR}/CPackConfig.cmake" config)
foreach(expected "CPACK_PACKAGE_HOMEPAGE_URL \"${homepage}\"" "CPACK_PACKAGE_CONTACT \"${maintainer}\"")
    string(FIND "${config}" "set(${expected})" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "CPack is not given ${expected}")
    endif()
endforeach()
