# Debian 12's cross compiler for 64-bit ARM, over the arm64 root that tools/arm64/make-root made,
# named by QUIZMARA_ARM64_ROOT. Programs are run by qemu-user, which takes the root's libraries
# for the program's own paths (-L).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

set(QUIZMARA_ARM64_ROOT "$ENV{QUIZMARA_ARM64_ROOT}" CACHE PATH "The arm64 root of tools/arm64/make-root")
if(NOT IS_DIRECTORY "${QUIZMARA_ARM64_ROOT}/usr/lib/aarch64-linux-gnu")
    message(FATAL_ERROR "No arm64 root at '${QUIZMARA_ARM64_ROOT}': set QUIZMARA_ARM64_ROOT")
endif()
set(CMAKE_SYSROOT "${QUIZMARA_ARM64_ROOT}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Qt's build tools (moc, rcc, uic) are the building machine's own, of the same Qt version.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

# qemu-user looks for a program's files in the root first, but not on every call: Qt looks for its
# plug-in folder with faccessat, which qemu leaves alone, so Qt is told where the folder is. The
# lane's tools/arm64/arm64-exec.c, built for arm64, lets the programs start arm64 programs.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static -L "${QUIZMARA_ARM64_ROOT}"
    -E "QT_PLUGIN_PATH=${QUIZMARA_ARM64_ROOT}/usr/lib/aarch64-linux-gnu/qt6/plugins")
if(DEFINED ENV{QUIZMARA_ARM64_GUEST_PRELOAD})
    list(APPEND CMAKE_CROSSCOMPILING_EMULATOR -E "LD_PRELOAD=$ENV{QUIZMARA_ARM64_GUEST_PRELOAD}")
endif()
