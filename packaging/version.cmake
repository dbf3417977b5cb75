# The release's version and the dates of all releases, read from the Debian changelog: the one
# place a release is written, from which the project's version, and so CPack's, the programs'
# version blocks, the MSI's and AppStream's, are all taken.
set(QUIZMARA_CHANGELOG ${CMAKE_CURRENT_LIST_DIR}/debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QUIZMARA_CHANGELOG})
file(STRINGS ${QUIZMARA_CHANGELOG} QUIZMARA_CHANGELOG_LINES REGEX "^(quizmara \\(| -- )"
     ENCODING UTF-8)
# Windows' version blocks and the MSI take three numbers; a Debian revision has no place there.
list(GET QUIZMARA_CHANGELOG_LINES 0 latest)
if(NOT latest MATCHES "^quizmara \\(([0-9]+\\.[0-9]+\\.[0-9]+)\\) ")
    message(FATAL_ERROR "${QUIZMARA_CHANGELOG} does not start with a version MAJOR.MINOR.PATCH")
endif()
set(QUIZMARA_VERSION ${CMAKE_MATCH_1})
