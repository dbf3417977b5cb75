# The licences of all that the Windows folder carries, installed beside the programs: LICENCAS.txt
# (licences.txt.in), which names each part, its licence and where its source is and ends with
# ours, and in licencas/ the full texts: Debian's copyright file of each part and the GNU licences
# those files point to in /usr/share/common-licenses. Qt's and GMP's are taken from the Debian
# source trees the Windows lane builds them from (QUIZMARA_WINDOWS_QT_SOURCE and
# QUIZMARA_WINDOWS_GMP_SOURCE), the others from the Debian packages the build takes the compiler's
# run-time DLLs and the design font from. Needs QUIZMARA_LICENSE.
set(QUIZMARA_WINDOWS_QT_SOURCE "" CACHE PATH "The Debian qt6-base source tree Qt was built from")
set(QUIZMARA_WINDOWS_GMP_SOURCE "" CACHE PATH "The Debian gmp source tree GMP was built from")
set(folder ${CMAKE_CURRENT_BINARY_DIR}/windows/licences)

# Windows' editors, the installer's licence page among them, read UTF-8 for certain only with a
# byte order mark, and older Notepads break lines only at CR LF.
function(quizmara_windows_text text output)
    string(ASCII 239 187 191 byte_order_mark)
    string(REPLACE "\r\n" "\n" text "${text}")
    string(REPLACE "\n" "\r\n" text "${text}")
    file(WRITE ${output} "${byte_order_mark}${text}")
endfunction()

function(quizmara_windows_licence source name)
    file(READ ${source} text)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    quizmara_windows_text("${text}" ${folder}/${name}.txt)
    install(FILES ${folder}/${name}.txt DESTINATION licencas)
endfunction()

# The Debian version of the source tree at <tree>, from its changelog's first line.
function(quizmara_debian_source_version tree package out)
    if(NOT IS_DIRECTORY "${tree}/debian")
        message(FATAL_ERROR "Windows packaging needs the Debian ${package} source tree the build "
                            "took ${package} from (tools/windows-lane passes it)")
    endif()
    file(STRINGS ${tree}/debian/changelog first LIMIT_COUNT 1)
    if(NOT first MATCHES "^${package} \\(([^)]+)\\)")
        message(FATAL_ERROR "${tree}/debian/changelog does not start with ${package}'s version")
    endif()
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

# The source package and version of an installed Debian package, and what it was built from.
function(quizmara_debian_package package out)
    execute_process(COMMAND dpkg-query -W "-f=\${source:Package}=\${source:Version}"
                            ${package}
                    OUTPUT_VARIABLE source COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND dpkg-query -W "-f=\${Built-Using}" ${package}
                    OUTPUT_VARIABLE built_using COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX REPLACE " \\(= ([^)]+)\\)" "=\\1" built_using "${built_using}")
    string(REPLACE ", " " " built_using "${built_using}")
    string(STRIP "${source} ${built_using}" sources)
    set(${out} "${sources}" PARENT_SCOPE)
endfunction()

quizmara_debian_source_version("${QUIZMARA_WINDOWS_QT_SOURCE}" qt6-base QUIZMARA_QT_DEBIAN_VERSION)
quizmara_debian_source_version("${QUIZMARA_WINDOWS_GMP_SOURCE}" gmp QUIZMARA_GMP_DEBIAN_VERSION)
# The notice names the Qt that is shipped: the source tree's must be the one built.
string(REGEX REPLACE "^([0-9]+:)?([0-9.]+).*" "\\2" qt_upstream ${QUIZMARA_QT_DEBIAN_VERSION})
if(NOT qt_upstream VERSION_EQUAL Qt6_VERSION)
    message(FATAL_ERROR "QUIZMARA_WINDOWS_QT_SOURCE holds Qt ${qt_upstream}, the build uses ${Qt6_VERSION}")
endif()
string(REGEX REPLACE "^([0-9]+:)?([0-9.]+).*" "\\2" QUIZMARA_GMP_VERSION ${QUIZMARA_GMP_DEBIAN_VERSION})
quizmara_debian_package(gcc-mingw-w64-x86-64-posix-runtime QUIZMARA_GCC_SOURCES)

set(docs /usr/share/doc)
quizmara_windows_licence(${QUIZMARA_WINDOWS_QT_SOURCE}/debian/copyright Qt)
quizmara_windows_licence(${QUIZMARA_WINDOWS_GMP_SOURCE}/debian/copyright GMP)
quizmara_windows_licence(${docs}/gcc-mingw-w64-x86-64-posix-runtime/copyright GCC)
quizmara_windows_licence(${docs}/mingw-w64-x86-64-dev/copyright MinGW-w64)
quizmara_windows_licence(${docs}/fonts-liberation2/copyright LiberationSans)
quizmara_windows_licence(/usr/share/common-licenses/LGPL-3 LGPL-3)
quizmara_windows_licence(/usr/share/common-licenses/GPL-3 GPL-3)

set(QUIZMARA_LICENCES ${folder}/LICENCAS.txt)
# The notice ends with our licence and its last line break.
string(STRIP "${QUIZMARA_LICENSE}" QUIZMARA_LICENSE_TEXT)
configure_file(${CMAKE_CURRENT_LIST_DIR}/licences.txt.in ${folder}/licences.txt @ONLY)
file(READ ${folder}/licences.txt text)
quizmara_windows_text("${text}" ${QUIZMARA_LICENCES})
install(FILES ${QUIZMARA_LICENCES} DESTINATION .)

configure_file(${CMAKE_CURRENT_LIST_DIR}/leia-me.txt.in ${folder}/leia-me.txt @ONLY)
file(READ ${folder}/leia-me.txt text)
quizmara_windows_text("${text}" ${folder}/LEIA-ME.txt)
install(FILES ${folder}/LEIA-ME.txt DESTINATION .)
