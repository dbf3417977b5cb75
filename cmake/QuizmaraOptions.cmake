# quizmara_options: the flags of the project's own targets, linked PRIVATE by each of them. Strict
# warnings (errors unless CMAKE_COMPILE_WARNING_AS_ERROR is OFF); in a sanitizer build,
# AddressSanitizer and UndefinedBehaviorSanitizer; in a fuzzing build, those and libFuzzer's
# coverage, whose main only the fuzz targets bring; elsewhere on Linux, the hardening Debian
# builds its own packages with (dpkg-buildflags, hardening=+all).
add_library(quizmara_options INTERFACE)
# GCC (MinGW's too) and clang both know every one of these; C++ only, as windres takes no -W.
set(quizmara_warnings -Wall -Wextra -Wconversion -Wsign-conversion
    -Wshadow -Wpedantic -Wold-style-cast -Wextra-semi)
target_compile_options(quizmara_options INTERFACE
    "$<$<COMPILE_LANGUAGE:CXX>:${quizmara_warnings}>")
# -Wpedantic holds every target to the standard the tree is written in, not the compiler's default.
target_compile_features(quizmara_options INTERFACE cxx_std_20)

set(quizmara_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
if(QUIZMARA_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR
            "QUIZMARA_FUZZ needs clang's libFuzzer: configure with -DCMAKE_CXX_COMPILER=clang++")
    endif()
    target_compile_options(quizmara_options INTERFACE
        -fsanitize=fuzzer-no-link ${quizmara_sanitizers})
    target_link_options(quizmara_options INTERFACE ${quizmara_sanitizers})
elseif(QUIZMARA_SANITIZE)
    target_compile_options(quizmara_options INTERFACE ${quizmara_sanitizers})
    target_link_options(quizmara_options INTERFACE ${quizmara_sanitizers})
elseif(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    # Sanitizer builds do these checks themselves. Fortification needs the optimizer: glibc warns
    # without it.
    target_compile_options(quizmara_options INTERFACE
        -fstack-protector-strong -fstack-clash-protection)
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|i.86")
        target_compile_options(quizmara_options INTERFACE -fcf-protection)
    endif()
    target_compile_definitions(quizmara_options INTERFACE
        $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
    target_link_options(quizmara_options INTERFACE -Wl,-z,relro,-z,now)
endif()
