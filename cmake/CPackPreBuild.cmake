# SPDX-License-Identifier: GPL-2.0-or-later
# Run by cpack on the files it is about to package. It strips the program as Debian's dh_strip
# does, without the compilers' .comment notes that CPack's own stripping leaves in, and gives
# every folder the mode 0755, which would otherwise follow the umask of whoever builds.
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
execute_process(
    COMMAND ${CPACK_FUTAM_STRIP} --remove-section=.comment --remove-section=.note
        "${root}${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_FUTAM_PROGRAM}"
    COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE entries LIST_DIRECTORIES true "${root}/*")
foreach(entry IN LISTS entries)
    if(IS_DIRECTORY "${entry}")
        file(CHMOD "${entry}" DIRECTORY_PERMISSIONS
            OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    endif()
endforeach()
