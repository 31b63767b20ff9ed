# SPDX-License-Identifier: GPL-2.0-or-later
# Run by cpack on the package it has made. A .deb is an ar archive, and CPack writes the mode of
# each member (debian-binary, control.tar.gz, data.tar.gz) as the umask left it; this sets each
# to 100644, as dpkg-deb writes them, so that the package does not depend on that umask.
# An ar member's header is 60 bytes, after the 8 of "!<arch>\n": its mode is the 8 bytes at 40,
# its size the 10 at 48, and its data is padded to an even length.
set(mode_field "${CPACK_TOPLEVEL_DIRECTORY}/ar-member-mode")
file(WRITE "${mode_field}" "100644  ")
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    file(SIZE "${package}" package_size)
    set(offset 8)
    while(offset LESS package_size)
        file(READ "${package}" header OFFSET ${offset} LIMIT 60)
        string(SUBSTRING "${header}" 48 10 member_size)
        string(STRIP "${member_size}" member_size)
        math(EXPR mode_offset "${offset} + 40")
        execute_process(
            COMMAND dd "of=${package}" bs=1 seek=${mode_offset} conv=notrunc status=none
            INPUT_FILE "${mode_field}"
            COMMAND_ERROR_IS_FATAL ANY)
        math(EXPR offset "${offset} + 60 + ${member_size} + ${member_size} % 2")
    endwhile()
endforeach()
