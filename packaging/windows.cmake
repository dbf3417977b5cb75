# Windows install: the three programs in one folder with every DLL they load and Qt's platform and
# style plug-ins in the subfolders Qt looks in beside the program (what windeployqt gathers), so the
# folder runs wherever it is unzipped; with the licences and a LEIA-ME.txt. CPack makes of it a
# zip and an installer.
set(CPACK_PACKAGE_NAME Quizmara)
set(CPACK_PACKAGE_VENDOR Quizmara)
# Kept apart, as CPack changes the file name while it writes the source package's configuration.
set(QUIZMARA_PACKAGE_FILE_NAME Quizmara-${PROJECT_VERSION}-windows-x86_64)
set(CPACK_PACKAGE_FILE_NAME ${QUIZMARA_PACKAGE_FILE_NAME})

include(windows/resources.cmake)

# Stripping writes the time into each program's and DLL's header: the release's, from the Debian
# changelog, as Debian's own builds take it (unless the install is given a SOURCE_DATE_EPOCH), so
# that the zip and the installer carry the same files, build after build.
execute_process(COMMAND dpkg-parsechangelog -l ${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog
                        -S Timestamp
                OUTPUT_VARIABLE release_time OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog)
install(CODE "
    if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
        set(ENV{SOURCE_DATE_EPOCH} ${release_time})
    endif()
")
install(TARGETS Quizmara bivalo trivalo RUNTIME DESTINATION .)
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::Core Qt6::Gui Qt6::Widgets RUNTIME DESTINATION .)
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsIntegrationPlugin LIBRARY DESTINATION platforms)
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsVistaStylePlugin LIBRARY DESTINATION styles)

# The compiler's run-time DLLs, which Qt's DLLs and the programs link to.
foreach(dll IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT EXISTS ${path})
        message(FATAL_ERROR "The compiler does not know where ${dll} is")
    endif()
    install(FILES ${path} DESTINATION .)
endforeach()

include(windows/licences.cmake)

# A stripping install (the packages', or cmake --install --strip) strips every program and DLL:
# CMake's own stripping reaches only the programs, and Debian's DLLs carry their debug
# information, more than half of the zip.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        file(GLOB_RECURSE binaries \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.exe\"
                                   \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\")
        foreach(binary IN LISTS binaries)
            execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\${binary}\"
                            COMMAND_ERROR_IS_FATAL ANY)
        endforeach()
    endif()
")

set(CPACK_GENERATOR ZIP NSIS)
include(windows/msi.cmake)
set(CPACK_STRIP_FILES ON)
# The installer: NSIS.template.in, in place of CPack's own, which is 32-bit and opens in English.
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_SOURCE_DIR}/windows)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Quizmara)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Quizmara)
set(CPACK_NSIS_PACKAGE_NAME Quizmara)
set(CPACK_NSIS_DISPLAY_NAME Quizmara)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_UNINSTALL_NAME Desinstalar)
set(CPACK_NSIS_COMPRESSOR lzma)
set(CPACK_NSIS_MUI_ICON ${CMAKE_CURRENT_BINARY_DIR}/windows/Quizmara/quizmara.ico)
set(CPACK_NSIS_MUI_UNIICON ${CPACK_NSIS_MUI_ICON})
set(CPACK_NSIS_INSTALLED_ICON_NAME Quizmara.exe)
set(CPACK_RESOURCE_FILE_LICENSE ${QUIZMARA_LICENCES})
# Start-menu shortcuts, named as the programs' windows are. As menu links their targets are the
# programs' plain paths: CPack's executables point into bin\, or with "." as their folder into
# Quizmara\.\, which Wine's shell records as a folder Quizmara\Quizmara and cannot start.
set(CPACK_NSIS_MENU_LINKS Quizmara.exe Quizmara bivalo.exe Bivalo trivalo.exe Trivalo)
set(CPACK_QUIZMARA_COPYRIGHT ${QUIZMARA_COPYRIGHT})
include(CPack)

if(BUILD_TESTING)
    include(tests/windows.cmake)
endif()
