# Windows install: the three programs in one folder with every DLL they load and Qt's platform and
# style plug-ins in the subfolders Qt looks in beside the program (what windeployqt gathers), so the
# folder runs wherever it is unzipped.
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

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Quizmara)
set(CPACK_PACKAGE_VENDOR Quizmara)
set(CPACK_PACKAGE_FILE_NAME Quizmara-${PROJECT_VERSION}-windows-x86_64)
include(CPack)

if(BUILD_TESTING)
    # Under Wine on a private X display with a window manager.
    add_test(NAME packaging.windows_zip
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/check-windows-zip ${PROJECT_BINARY_DIR})
    set_tests_properties(packaging.windows_zip PROPERTIES TIMEOUT 600
        LABELS "packaging;package;windows;desktop")
endif()
