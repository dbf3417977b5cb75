# The Windows zip, installer and MSI, made once by CPack for the tests that open them as a Windows
# user gets them. Those under Wine run on a private X display with a window manager.
set(packages ${PROJECT_BINARY_DIR}/packages)
set(zip ${packages}/${QUIZMARA_PACKAGE_FILE_NAME}.zip)
set(installer ${packages}/${QUIZMARA_PACKAGE_FILE_NAME}.exe)
add_test(NAME packaging.windows_packages
         COMMAND ${CMAKE_CPACK_COMMAND} --config ${PROJECT_BINARY_DIR}/CPackConfig.cmake -B ${packages})
set_tests_properties(packaging.windows_packages PROPERTIES
    FIXTURES_SETUP windows_packages TIMEOUT 600 LABELS "packaging;windows;package")

add_test(NAME packaging.windows_package_contents
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/check-windows-package ${zip} ${PROJECT_VERSION}
                 ${PROJECT_SOURCE_DIR})
add_test(NAME packaging.windows_zip COMMAND ${CMAKE_CURRENT_LIST_DIR}/check-windows-zip ${zip})
add_test(NAME packaging.windows_installer
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/check-windows-installer ${installer} ${zip}
                 ${PROJECT_VERSION})
# Skips, saying so, where the build found no wixl and so made no MSI.
add_test(NAME packaging.windows_msi
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/check-windows-msi ${packages}/${QUIZMARA_PACKAGE_FILE_NAME}.msi
                 ${zip} ${PROJECT_VERSION} "${QUIZMARA_MAKE_MSI}")
add_test(NAME packaging.windows_installer_upgrade
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/check-windows-installer-upgrade ${PROJECT_BINARY_DIR} ${zip}
                 ${PROJECT_VERSION})
set_tests_properties(packaging.windows_msi packaging.windows_installer_upgrade PROPERTIES
    FIXTURES_REQUIRED windows_packages TIMEOUT 900 LABELS "packaging;windows;package;desktop"
    SKIP_RETURN_CODE ${QUIZMARA_SKIP_CODE})
set_tests_properties(packaging.windows_package_contents PROPERTIES
    FIXTURES_REQUIRED windows_packages TIMEOUT 300 LABELS "packaging;windows;package")
set_tests_properties(packaging.windows_zip packaging.windows_installer PROPERTIES
    FIXTURES_REQUIRED windows_packages TIMEOUT 600 LABELS "packaging;windows;package;desktop")
