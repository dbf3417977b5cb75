# Quizmara's MSI, for the management tools a school deploys programs with (Group Policy, Intune,
# SCCM): CPack's External generator stages the same folder the zip holds and runs
# msi-package.cmake on it, which makes the MSI with wixl (make-msi.cmake.in). Without wixl the
# Windows packages are the zip and the installer. Needs the programs' icons (resources.cmake).
find_program(WIXL wixl)
if(NOT WIXL)
    message(STATUS "No wixl: the Windows packages are made without the MSI")
    return()
endif()

# Quizmara's for good: Windows Installer knows the versions of one product by it.
set(QUIZMARA_MSI_UPGRADE_CODE 3B803966-EE5F-4703-9E6B-9405622A61ED)
set(QUIZMARA_MSI_PROGRAMS Quizmara bivalo trivalo)
set(QUIZMARA_MSI_DESCRIPTIONS "")
set(QUIZMARA_MSI_ICONS "")
set(icons quizmara bivalo trivalo)
set(app_ids org.quizmara.Quizmara org.quizmara.Bivalo org.quizmara.Trivalo)
foreach(program icon app_id IN ZIP_LISTS QUIZMARA_MSI_PROGRAMS icons app_ids)
    quizmara_desktop_entry_value(${PROJECT_SOURCE_DIR}/packaging/${app_id}.desktop Comment comment)
    list(APPEND QUIZMARA_MSI_DESCRIPTIONS "${comment}")
    list(APPEND QUIZMARA_MSI_ICONS ${CMAKE_CURRENT_BINARY_DIR}/windows/${program}/${icon}.ico)
endforeach()
list(GET QUIZMARA_MSI_DESCRIPTIONS 0 QUIZMARA_MSI_COMMENT)

set(QUIZMARA_MAKE_MSI ${CMAKE_CURRENT_BINARY_DIR}/windows/make-msi.cmake)
configure_file(${CMAKE_CURRENT_LIST_DIR}/make-msi.cmake.in ${QUIZMARA_MAKE_MSI} @ONLY)
set(CPACK_EXTERNAL_ENABLE_STAGING ON)
set(CPACK_EXTERNAL_PACKAGE_SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/windows/msi-package.cmake)
file(WRITE ${CPACK_EXTERNAL_PACKAGE_SCRIPT} "# Run by CPack's External generator.
set(QUIZMARA_MSI_FOLDER \"\${CPACK_TEMPORARY_DIRECTORY}\")
set(QUIZMARA_MSI_VERSION \"\${CPACK_PACKAGE_VERSION}\")
set(QUIZMARA_MSI_OUTPUT \"\${CPACK_TOPLEVEL_DIRECTORY}/\${CPACK_PACKAGE_FILE_NAME}.msi\")
include(\"${QUIZMARA_MAKE_MSI}\")
set(CPACK_EXTERNAL_BUILT_PACKAGES \"\${QUIZMARA_MSI_OUTPUT}\")
")
list(APPEND CPACK_GENERATOR External)
