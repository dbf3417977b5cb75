# GMP's C++ interface as the imported target GMP::gmpxx. Imported, so its headers count as system
# headers and the project's strict warnings skip gmpxx.h.
find_path(GMPXX_INCLUDE_DIR gmpxx.h)
find_library(GMPXX_LIBRARY gmpxx)
find_library(GMP_LIBRARY gmp)
include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(GMPXX
    REQUIRED_VARS GMPXX_INCLUDE_DIR GMPXX_LIBRARY GMP_LIBRARY)
if(GMPXX_FOUND AND NOT TARGET GMP::gmpxx)
    add_library(GMP::gmpxx INTERFACE IMPORTED)
    target_include_directories(GMP::gmpxx SYSTEM INTERFACE ${GMPXX_INCLUDE_DIR})
    target_link_libraries(GMP::gmpxx INTERFACE ${GMPXX_LIBRARY} ${GMP_LIBRARY})
endif()
