# SPDX-License-Identifier: GPL-2.0-or-later
# The Windows program: its icon and version information, the libraries it runs with, and what
# the installer puts under Program Files. Included from app/ for the target futam.

# The icon of the .exe, made from the window's own icon pictures.
find_program(FUTAM_ICOTOOL icotool REQUIRED)
set(icons ${PROJECT_SOURCE_DIR}/assets/icon)
set(FUTAM_ICO ${CMAKE_CURRENT_BINARY_DIR}/futam.ico)
add_custom_command(OUTPUT ${FUTAM_ICO}
    COMMAND ${FUTAM_ICOTOOL} --create --output=${FUTAM_ICO} ${icons}/futam-32.png
        ${icons}/futam-48.png
    DEPENDS ${icons}/futam-32.png ${icons}/futam-48.png VERBATIM)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/data/futam.rc.in ${CMAKE_CURRENT_BINARY_DIR}/futam.rc @ONLY)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/futam.rc PROPERTIES
    OBJECT_DEPENDS ${FUTAM_ICO})
target_sources(futam PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/futam.rc windows/RunningGameMark.cpp)
target_compile_definitions(futam PRIVATE FUTAM_RUNNING_MUTEX=L"${FUTAM_RUNNING_MUTEX}")

# The libraries the program loads: Qt's and libjpeg's, and the compiler's own runtime, which
# Windows does not have. They are put beside the program in the build folder too, so that it
# runs from there.
find_file(FUTAM_JPEG_DLL libjpeg-62.dll PATH_SUFFIXES bin REQUIRED)
set(runtime_dlls ${FUTAM_JPEG_DLL})
foreach(name libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
        OUTPUT_VARIABLE dll OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(NOT IS_ABSOLUTE "${dll}")
        message(FATAL_ERROR "The compiler's runtime library ${name} is not found")
    endif()
    list(APPEND runtime_dlls ${dll})
endforeach()
set(qt_dlls $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>)
set(platform_plugin $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>)
add_custom_command(TARGET futam POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${runtime_dlls} ${qt_dlls} $<TARGET_FILE_DIR:futam>
    COMMAND ${CMAKE_COMMAND} -E make_directory $<TARGET_FILE_DIR:futam>/platforms
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${platform_plugin}
        $<TARGET_FILE_DIR:futam>/platforms
    VERBATIM)

# Everything in the one folder under Program Files, as Windows programs are.
install(TARGETS futam RUNTIME DESTINATION .)
install(FILES ${runtime_dlls} ${qt_dlls} DESTINATION .)
install(FILES ${platform_plugin} DESTINATION platforms)

# The licences, as text files that Windows opens on a double-click: the game's, the fonts', those
# of Qt and libjpeg with the Debian source packages they were built from, which
# tools/build-windows keeps in their prefixes, and those of the compiler's runtime libraries, from
# the Debian packages that hold them.
set(licences ${CMAKE_CURRENT_BINARY_DIR}/licences)
set(fonts ${PROJECT_SOURCE_DIR}/assets/fonts)
configure_file(${PROJECT_SOURCE_DIR}/COPYING ${licences}/COPYING.txt COPYONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright ${licences}/copyright.txt COPYONLY)
configure_file(${fonts}/README.md ${licences}/fonts/README.txt COPYONLY)
foreach(name WineTahoma-COPYRIGHT Mekanus-COPYRIGHT GPL-2 LGPL-2.1)
    configure_file(${fonts}/${name} ${licences}/fonts/${name}.txt COPYONLY)
endforeach()

# libstdc++ and libgcc are GCC's, under the GPL 3 with its runtime library exception, which
# Debian's copyright file of the package quotes in full; winpthreads is MinGW-w64's own.
find_program(FUTAM_DPKG_QUERY dpkg-query REQUIRED)
set(runtime_sources "")
foreach(dll IN LISTS runtime_dlls)
    if(dll STREQUAL FUTAM_JPEG_DLL)
        continue()
    endif()
    file(REAL_PATH ${dll} dll)
    execute_process(COMMAND ${FUTAM_DPKG_QUERY} -S ${dll} OUTPUT_VARIABLE owner
        OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX REPLACE ":.*" "" package "${owner}")
    execute_process(COMMAND ${FUTAM_DPKG_QUERY} -W
        "-f=\${source:Package} \${source:Version}" ${package}
        OUTPUT_VARIABLE source OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    get_filename_component(name ${dll} NAME)
    configure_file(/usr/share/doc/${package}/copyright
        ${licences}/mingw-runtime/${package}-copyright.txt COPYONLY)
    string(APPEND runtime_sources "${name}: the Debian package ${package}, built from the Debian \
source package ${source}; its copyright file is ${package}-copyright.txt.\n")
endforeach()
configure_file(/usr/share/common-licenses/GPL-3 ${licences}/mingw-runtime/GPL-3.txt COPYONLY)
file(WRITE ${licences}/mingw-runtime/SOURCE.txt "\
These libraries of the compiler's runtime come from Debian's own packages, as they are, and any
Debian mirror keeps their sources (\"apt-get source\" with the source package's name and
version fetches them):

${runtime_sources}")
install(DIRECTORY ${licences}/ DESTINATION licences)

# Every licence file of Qt and libjpeg too ends in .txt, which Windows opens.
find_path(FUTAM_QT_LICENCES SOURCE.txt PATH_SUFFIXES share/licences/qt6-base REQUIRED
    NO_CMAKE_SYSTEM_PATH)
find_path(FUTAM_JPEG_LICENCES SOURCE.txt PATH_SUFFIXES share/licences/libjpeg-turbo REQUIRED
    NO_CMAKE_SYSTEM_PATH)
foreach(library qt jpeg)
    string(TOUPPER ${library} upper)
    set(folder ${FUTAM_${upper}_LICENCES})
    file(GLOB_RECURSE files RELATIVE ${folder} ${folder}/*)
    foreach(file IN LISTS files)
        get_filename_component(name ${file} NAME)
        get_filename_component(subfolder ${file} DIRECTORY)
        if(NOT name MATCHES "\\.txt$")
            string(REGEX REPLACE "\\.md$" "" name ${name})
            string(APPEND name .txt)
        endif()
        if(library STREQUAL jpeg)
            set(destination licences/libjpeg)
        else()
            set(destination licences/qt)
        endif()
        install(FILES ${folder}/${file} DESTINATION ${destination}/${subfolder} RENAME ${name})
    endforeach()
endforeach()
