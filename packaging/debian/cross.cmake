# A cross build's package (the arm64 lane's): for the architecture built for, with the
# dependencies dpkg-shlibdeps reads from that architecture's libraries in CMAKE_SYSROOT and from
# QUIZMARA_DEBIAN_ADMINDIR, a dpkg database of the root whose file lists name the libraries by
# their paths on this machine, since dpkg-shlibdeps asks it which package holds each one it found.
set(QUIZMARA_DEBIAN_ADMINDIR "" CACHE PATH
    "The dpkg database of CMAKE_SYSROOT's packages, their files named by their paths here")
set(architectures aarch64:arm64 x86_64:amd64)
list(FILTER architectures INCLUDE REGEX "^${CMAKE_SYSTEM_PROCESSOR}:")
if(NOT architectures OR NOT CMAKE_LIBRARY_ARCHITECTURE OR NOT IS_DIRECTORY "${CMAKE_SYSROOT}")
    message(STATUS "No Debian package for ${CMAKE_SYSTEM_PROCESSOR} without a root to build on")
    return()
endif()
string(REGEX REPLACE ".*:" "" CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${architectures})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_SYSROOT}/lib/${CMAKE_LIBRARY_ARCHITECTURE}
                                                ${CMAKE_SYSROOT}/usr/lib/${CMAKE_LIBRARY_ARCHITECTURE})
# dpkg-shlibdeps takes the architecture, and so the objdump, from DEB_HOST_ARCH, and dpkg-query
# the database from DPKG_ADMINDIR; CPack reads this file before it runs them.
set(config ${CMAKE_CURRENT_BINARY_DIR}/cross-package.cmake)
file(WRITE ${config} "set(ENV{DEB_HOST_ARCH} ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE})\n")
if(QUIZMARA_DEBIAN_ADMINDIR)
    file(APPEND ${config} "set(ENV{DPKG_ADMINDIR} \"${QUIZMARA_DEBIAN_ADMINDIR}\")\n")
endif()
set(CPACK_PROJECT_CONFIG_FILE ${config})
